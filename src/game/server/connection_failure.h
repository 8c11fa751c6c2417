#pragma once

namespace keeneye {

/// The ready-made `onFailed` for a screen that waits on the server: it releases the input lock and asks the player
/// to check the connection.
///
///     Entry::Server().GetMoneyboxGold(Guarded([this] { FlyCoins(); }), ShowConnectionFailure);
void ShowConnectionFailure();

}  // namespace keeneye

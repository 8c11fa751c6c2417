#pragma once

#include "engine/core/object.h"

namespace keeneye {

/// The ready-made `onFailed` for a screen that waits on the server: it releases the input lock and asks the player
/// to check the connection.
///
///     Entry::Server().GetMoneyboxGold(Guarded([this] { FlyCoins(); }), ShowConnectionFailure);
void ShowConnectionFailure();

/// The same for a step that the game cannot go on without: `retry` runs when the player closes the message.
void OfferToReconnect(Action retry);

}  // namespace keeneye

#pragma once

namespace keeneye {

/// One short vibration, unless the player has switched that off.
void Vibrate();

}  // namespace keeneye

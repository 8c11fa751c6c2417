#pragma once

namespace keeneye {

/// The player's stored switch, which is on until they first touch it.
bool IsVibrationEnabled();
void SetVibrationEnabled(bool enabled);

/// One short vibration, unless the player has switched that off.
void Vibrate();

}  // namespace keeneye

#pragma once

#include "game/match/answer.h"

namespace keeneye {

/// One short vibration, unless the player has switched that off.
void Vibrate();

/// Tells the player that the server cannot be reached. The answer comes when the message is closed.
Answer ShowNoConnection();

}  // namespace keeneye

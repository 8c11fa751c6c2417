#pragma once

#include "game/ui/ui_popup_type.h"

namespace keeneye {

/// Asks, in a popup of that type, whether to give the match up. The first match cannot be left.
void AskToLeaveMatch(UIpopupType popup);

}  // namespace keeneye

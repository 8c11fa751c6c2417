#pragma once

#include "game/match/state/level_state.h"
#include "game/match/state/round_state.h"
#include "game/ui/ui_popup_type.h"

namespace keeneye {

/// The match and the round being played. Both throw outside a match.
const ILevelDataReadonly& PublishedLevel();
const IRoundDataReadonly& PublishedRound();

/// How many more differences the best participant has found in this round than the player; 0 while the player leads.
int PlayerDeficit();

/// Asks, in a popup of that type, whether to give the match up. The first match cannot be left.
void AskToLeaveMatch(UIpopupType popup);

}  // namespace keeneye

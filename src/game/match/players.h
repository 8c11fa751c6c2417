#pragma once

#include <vector>

#include "game/data/user_data.h"

namespace keeneye {

/// The player as others are shown: nickname, avatar, league and record.
UserData PlayerProfile();
/// The same for an intro card or the bracket, where a player without a nickname is called "YOU".
UserData PlayerCard();

/// Makes up rivals until there are `count`, for when the server sent too few.
void MakeUpRivals(std::vector<UserData>& rivals, int count);

}  // namespace keeneye

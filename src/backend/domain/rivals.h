#pragma once

#include <string>
#include <vector>

#include "backend/domain/turn.h"

namespace keeneye::backend {

/// How many results a player's or a rival's list of latest matches holds.
constexpr int kLatestMatches = 5;

/// The id of an avatar, counting from 1.
std::string AvatarId(int number);

/// Makes up opponents about as experienced as the player, with different names and faces while those last.
std::vector<Rival> DrawRivals(Turn& turn, int count);

}  // namespace keeneye::backend

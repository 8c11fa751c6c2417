#pragma once

#include <set>
#include <string>

#include "backend/domain/turn.h"

namespace keeneye::backend {

/// Keeps the current level and those ahead of it dealt, with pictures that the catalogue still has.
void DealLevels(Turn& turn);

/// Swaps the pictures the player has seen for new ones, so that a second try at the level is no memory test.
void RedealCurrentLevel(Turn& turn, const std::set<std::string>& seen);

}  // namespace keeneye::backend

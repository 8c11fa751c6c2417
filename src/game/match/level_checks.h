#pragma once

#include <stdexcept>

#include "engine/routine/routine.h"
#include "game/data/level_data.h"

namespace keeneye {

/// Throws, with the reason, for a level that no match could get through.
void CheckPlayable(const LevelStaticData& level);

/// Thrown when a level's packs have not come in the time that a player can be asked to wait.
struct PacksTimedOut : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Asks for the packs of the level's pictures and waits until they are loaded.
Routine CheckBundles(LevelPtr level);

}  // namespace keeneye

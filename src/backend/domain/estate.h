#pragma once

#include "backend/domain/turn.h"

namespace keeneye::backend {

/// Gives the player the first grade of every item whose league has been reached.
void OpenEstateItems(Turn& turn);

/// Buys an item's next grade with stars and shows it.
void UpgradeEstateItem(Turn& turn, int itemId);

/// Shows one of the grades the player owns.
void SelectEstateGrade(Turn& turn, int itemId, int grade);

}  // namespace keeneye::backend

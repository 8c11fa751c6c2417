#pragma once

#include <optional>
#include <vector>

#include "engine/draw/sprite.h"
#include "game/data/vanity_data.h"

// What the estate's objects and popups ask about an item's grades. A pointer is null when there is no such thing.

namespace keeneye {

const VanityGrade* FindGrade(const VanityData& item, int gradeIndex);
/// The lowest grade that the player does not own.
const VanityGrade* NextGrade(const VanityData& item);
int OwnedGradeCount(const VanityData& item);
SpritePtr IconOfGrade(const VanityGrade* grade);

const VanityGradeCost* FindCost(const VanityGrade& grade, VanityGradeCostType type);
/// The price as a label shows it: empty, with a warning in the log, for a grade that names none.
std::string StarCostText(const VanityGrade& grade);
/// A grade without a price in stars is free.
bool HasStarsFor(const VanityGrade& grade);
/// The item that a cost of the type `VanityLevels` asks for.
const VanityData* RequiredItem(const VanityGradeCost& cost);

}  // namespace keeneye

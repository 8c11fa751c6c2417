#pragma once

#include <vector>

#include "content_builder/core/plan.h"

namespace keeneye::builder {

/// Every kind of content the game has.
std::vector<Recipe> Recipes();

}  // namespace keeneye::builder

#pragma once

#include "content_builder/core/plan.h"

namespace keeneye::builder {

/// Packs the stories of comics/ with their drawings, and with every pose of a character that they ask for.
void PlanComics(Plan& plan);

}  // namespace keeneye::builder

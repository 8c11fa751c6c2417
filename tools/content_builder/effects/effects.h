#pragma once

#include "content_builder/core/plan.h"

namespace keeneye::builder {

/// Packs the templates of effects/ together with the sprites they name.
void PlanEffects(Plan& plan);

}  // namespace keeneye::builder

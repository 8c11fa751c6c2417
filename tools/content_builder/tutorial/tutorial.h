#pragma once

#include "content_builder/core/plan.h"

namespace keeneye::builder {

/// Builds in the tutorial database.
void PlanTutorial(Plan& plan);

}  // namespace keeneye::builder

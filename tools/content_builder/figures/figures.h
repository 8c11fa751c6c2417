#pragma once

#include "content_builder/core/plan.h"

namespace keeneye::builder {

/// Everything that is cut out and jointed, and the rooms that the girls stand in.
void PlanFigures(Plan& plan);

}  // namespace keeneye::builder

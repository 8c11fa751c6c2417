#pragma once

#include "content_builder/core/plan.h"

namespace keeneye::builder {

/// Renders the scores of sound/ and enters them in the resource database.
void PlanSound(Plan& plan);

}  // namespace keeneye::builder

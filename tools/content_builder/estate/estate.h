#pragma once

#include "content_builder/core/plan.h"

namespace keeneye::builder {

/// The estate: the look and the icon of every grade of its items, and the landscape that they stand in.
void PlanEstate(Plan& plan);

}  // namespace keeneye::builder

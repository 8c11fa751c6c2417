#pragma once

#include "content_builder/core/plan.h"

namespace keeneye::builder {

/// Hands the files of rules/ to the local server.
void PlanRules(Plan& plan);

}  // namespace keeneye::builder

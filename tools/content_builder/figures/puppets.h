#pragma once

#include "content_builder/core/plan.h"

namespace keeneye::builder {

/// The figures that have a folder of their own: figures/<id>/, with SVG parts and a skeleton.json.
void PlanPuppets(Plan& plan);

}  // namespace keeneye::builder

#pragma once

#include "content_builder/core/plan.h"

namespace keeneye::builder {

/// Makes several pictures of every scene in pictures/scenes, each a pack of its own, and lists them for the server.
void PlanPictures(Plan& plan);

}  // namespace keeneye::builder

#pragma once

#include <string>

#include "engine/skeleton/skeleton.h"

namespace keeneye {

/// Stands the cut-out figure of that resource id on the bottom edge of `parent`. Throws when there is none.
Skeleton& StandFigure(Node& parent, const std::string& id);
/// Plays an animation, and waits until it has played through.
Routine PlayAnimation(Ref<Skeleton> figure, std::string name, bool loop = false, int track = 0);

}  // namespace keeneye

#pragma once

#include <string_view>
#include <vector>

#include "content_builder/pictures/arrangement.h"
#include "content_builder/pictures/proof.h"

namespace keeneye::builder::pictures {

enum class Kind { Missing, Swapped, Recolored, Mirrored, Resized, Detail };

std::string_view NameOf(Kind kind);

/// A difference, with what makes it.
struct Alteration {
    Kind What;
    Difference Result;
    size_t Layer;
    Cutout Replacement;
};

/// One alteration for each of `levels`: of mixed kinds, far apart, and some in every quarter of the picture. Each is
/// tried out and measured, since how well a change shows depends on what is behind and in front of it.
std::vector<Alteration> ChooseAlterations(const Arrangement& arrangement, const Catalog& catalog,
                                          const std::vector<Difficulty>& levels, ObjectPainter& painter, Dice& dice);

}  // namespace keeneye::builder::pictures

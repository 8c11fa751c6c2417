#pragma once

#include <vector>

#include "content_builder/pictures/proof.h"

namespace keeneye::builder {
class Art;
}

namespace keeneye::builder::pictures {

/// The two copies side by side at half their size, with the hit areas outlined on the changed one: green for easy,
/// yellow for medium and red for hard.
Image SideBySide(const Image& original, const Image& changed, const std::vector<Difference>& differences,
                 const Art& art);

}  // namespace keeneye::builder::pictures

#pragma once

#include <memory>
#include <string>

#include "content_builder/core/job.h"

namespace keeneye::builder {

class Wardrobe;

/// A character of the stories in one emotion, drawn on the girls' rig and from their wardrobe.
struct Actor {
    /// Close up and cut off above the knees, or from head to foot.
    void AddTo(Job& job, const Pack& pack, const std::string& id, bool isCloseUp) const;

    Source Look, Emotion, Rig;
    std::shared_ptr<const Wardrobe> Clothes;
};

}  // namespace keeneye::builder

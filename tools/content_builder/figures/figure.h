#pragma once

#include <map>
#include <string>

#include "content_builder/core/job.h"

namespace keeneye::builder {

/// A skeleton in the form that packs hold, with the sprites it names.
struct Figure {
    std::string Id;
    Json Skeleton;
    std::map<std::string, Image> Sprites;
    /// What it shows until the game says otherwise. Either may be empty.
    std::string Skin, Animation;
};

/// Fails on a bone, slot or attachment that is named and does not exist, and on keys out of order.
void CheckSkeleton(const Source& skeleton);

/// Adds the sprites, the skeleton and a template whose child "figure" shows it. `components` go on the root.
void AddFigure(Job& job, const Pack& pack, ResourceList list, const Figure& figure,
               const Json& components = Json::array());

}  // namespace keeneye::builder

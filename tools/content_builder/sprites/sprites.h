#pragma once

#include <map>
#include <string>

#include "content_builder/core/plan.h"

namespace keeneye::builder {

/// A sprite of sprites/, whether it is a file or a row of a table.
struct SpriteSource {
    /// Draws it into `pack`.
    void AddTo(Job& job, const Pack& pack) const;

    std::string Id;
    std::string Place;
    /// All that the sprite depends on.
    std::string Document;
};

/// By id.
std::map<std::string, SpriteSource> ReadSprites(const SourceFolder& sources);

/// Builds in every sprite, and registers it under its id.
void PlanSprites(Plan& plan);

}  // namespace keeneye::builder

#pragma once

#include <memory>
#include <vector>

#include "content_builder/core/plan.h"
#include "content_builder/figures/figure.h"

namespace keeneye::builder {

class Wardrobe;

/// One of the women of the rooms: her entry in girls.json, on the rig and with the wardrobe that all of them share.
struct Girl {
    static constexpr int kOutfits = 6;

    /// The skin of an outfit, counted from 0.
    static std::string SkinName(int outfit);

    Figure Draw(const Art& art) const;

    int Id;
    Source Entry;
    Source Rig;
    std::shared_ptr<const Wardrobe> Clothes;
};

/// In the order of their ids, which run from 1.
std::vector<Girl> ReadGirls(const SourceFolder& sources);

void PlanGirls(Plan& plan, const std::vector<Girl>& girls);

}  // namespace keeneye::builder

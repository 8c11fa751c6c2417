#pragma once

#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace keeneye {

/// How each bone of a figure stands, and what each of its slots shows.
struct Pose {
    struct Slot {
        int Attachment = 0;
        float Alpha = 1;
    };

    std::vector<BonePose> Bones;
    std::vector<Slot> Slots;

    void SetToSetup(const SkeletonData& data);
    /// Sets what the animation has keys for, and leaves the rest.
    void Apply(const SkeletonData& data, const SkeletonAnimation& animation, Seconds time);
    /// Moves the bones and alphas `share` of the way to another pose of the same figure.
    void BlendTowards(const Pose& other, float share);
};

}  // namespace keeneye

#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/pack.h"
#include "engine/core/color.h"
#include "engine/core/time.h"
#include "engine/draw/sprite.h"

namespace keeneye {

/// A value that an animation gives something at a moment.
template <class T>
struct Keyframe {
    Seconds Time{0};
    T Value{};
};

/// Keys in the order of their times.
template <class T>
using Timeline = std::vector<Keyframe<T>>;

struct BonePose {
    Vec2 Position{0};
    float Rotation = 0;
    Vec2 Scale{1};

    Affine ToParent() const { return Affine::From(Position, Rotation, Scale); }
};

struct SkeletonAnimation {
    /// Relative to the setup pose.
    struct BoneKeys {
        std::size_t Bone = 0;
        Timeline<Vec2> Translate, Scale;
        Timeline<float> Rotate;
    };
    struct SlotKeys {
        std::size_t Slot = 0;
        Timeline<int> Attachment;
        Timeline<float> Alpha;
    };

    std::string Name;
    Seconds Duration{0};
    /// Otherwise each step from key to key eases in and out.
    bool Linear = false;
    std::vector<BoneKeys> Bones;
    std::vector<SlotKeys> Slots;
    Timeline<std::string> Events;
};

/// A cut-out figure as it comes in a pack, shared by every `Skeleton` that shows it.
///
/// Each name that a slot can show has a number, under which every skin may hold a picture for it.
struct SkeletonData {
    static constexpr int kNone = -1;

    struct Bone {
        std::string Name;
        int Parent = kNone;
        BonePose Setup;
    };
    struct Slot {
        std::string Name;
        std::size_t Bone = 0;
        int Attachment = 0;
    };
    struct Attachment {
        SpritePtr Picture;
        Affine ToBone;
        Vec2 Size{0};
        Color Tint = kWhite;
    };
    using Skin = std::map<int, Attachment>;

    std::string Name;
    /// Parents before their children.
    std::vector<Bone> Bones;
    /// In drawing order.
    std::vector<Slot> Slots;
    /// Each one already holds what it takes from "default".
    std::map<std::string, Skin> Skins;
    std::map<std::string, SkeletonAnimation> Animations;

    /// Each gives null when there is none of that name.
    const Skin* FindSkin(const std::string& name) const;
    const SkeletonAnimation* FindAnimation(const std::string& name) const;
};

inline constexpr const char* kDefaultSkin = "default";

bool ReadAsset(Pack& pack, const std::string& name, SkeletonData& out);

}  // namespace keeneye

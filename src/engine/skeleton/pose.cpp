/*
 * Works out how a figure stands at a moment by laying sampled keys over its setup pose. SetToSetup
 * comes first, since it gives both vectors their length; Apply then runs once for each animation,
 * and BlendTowards may follow with another pose of the same size. The later two index the vectors
 * directly and add nothing to them.
 */
#include "engine/skeleton/pose.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/ease.h"

namespace keeneye {
namespace {

template <class T>
auto FirstKeyAfter(const Timeline<T>& keys, Seconds time) {
    return std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::Time);
}

/// The first and the last key hold before and after. `keys` is not empty.
template <class T>
T Sample(const Timeline<T>& keys, Seconds time, Ease ease) {
    // The next key is strictly later than `time`, so the division below never meets a zero, and of
    // several keys at one time the last wins. With keys at 1 s and 3 s, a time of 2 s gives 0.5
    // before easing.
    const auto next = FirstKeyAfter(keys, time);
    if (next == keys.begin()) return next->Value;
    const Keyframe<T>& last = next[-1];
    if (next == keys.end()) return last.Value;
    return Lerp(last.Value, next->Value,
                Evaluate(ease, static_cast<float>((time - last.Time) / (next->Time - last.Time))));
}

}  // namespace

void Pose::SetToSetup(const SkeletonData& data) {
    Bones.clear();
    Slots.clear();
    for (const SkeletonData::Bone& bone : data.Bones) Bones.push_back(bone.Setup);
    for (const SkeletonData::Slot& slot : data.Slots) Slots.push_back({slot.Attachment});
}

void Pose::Apply(const SkeletonData& data, const SkeletonAnimation& animation, Seconds time) {
    const Ease ease = animation.Linear ? Ease::Linear : Ease::InOutSine;
    for (const SkeletonAnimation::BoneKeys& keys : animation.Bones) {
        const BonePose& setup = data.Bones[keys.Bone].Setup;
        BonePose& bone = Bones[keys.Bone];
        // Built from the setup and not from the bone's present value, so a later animation
        // replaces an earlier one's position instead of adding to it.
        if (!keys.Translate.empty()) bone.Position = setup.Position + Sample(keys.Translate, time, ease);
        if (!keys.Rotate.empty()) bone.Rotation = setup.Rotation + Sample(keys.Rotate, time, ease);
        if (!keys.Scale.empty()) bone.Scale = setup.Scale * Sample(keys.Scale, time, ease);
    }
    for (const SkeletonAnimation::SlotKeys& keys : animation.Slots) {
        Slot& slot = Slots[keys.Slot];
        if (!keys.Alpha.empty()) slot.Alpha = Sample(keys.Alpha, time, ease);
        const auto next = FirstKeyAfter(keys.Attachment, time);
        // Attachments switch at their key without a blend. Before the first key the slot keeps
        // what it had.
        if (next != keys.Attachment.begin()) slot.Attachment = next[-1].Value;
    }
}

void Pose::BlendTowards(const Pose& other, float share) {
    constexpr float kFullTurn = 360;
    for (std::size_t i = 0; i < Bones.size(); ++i) {
        Bones[i].Position = Lerp(Bones[i].Position, other.Bones[i].Position, share);
        Bones[i].Scale = Lerp(Bones[i].Scale, other.Bones[i].Scale, share);
        // The remainder picks the shorter way round: from 350 to 10 degrees the difference of -340
        // becomes 20.
        Bones[i].Rotation += std::remainder(other.Bones[i].Rotation - Bones[i].Rotation, kFullTurn) * share;
    }
    for (std::size_t i = 0; i < Slots.size(); ++i) Slots[i].Alpha = Lerp(Slots[i].Alpha, other.Slots[i].Alpha, share);
}

}  // namespace keeneye

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/graphic.h"
#include "engine/skeleton/pose.h"

namespace keeneye {

struct ComponentSource;

/// One playing of an animation on a track. Once something else has replaced it, it calls nothing any more.
struct TrackEntry {
    std::shared_ptr<const SkeletonAnimation> Animation;
    bool Loop = false;
    Seconds TrackTime{0};
    /// 0 holds the animation where it is.
    float TimeScale = 1;

    /// At the end, or at the end of every loop.
    Action OnComplete;
    std::function<void(const std::string& name)> OnEvent;

    /// True once it has played through.
    bool IsComplete() const { return TrackTime >= Animation->Duration - kTimeTolerance; }
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

/// Shows and animates a cut-out figure, with its origin at the node's pivot. It plays in game time, while it is shown.
///
/// The pose is always the setup pose with the tracks laid over it in order, so nothing of an earlier animation or
/// skin lingers. An animation that has ended holds its last pose.
class Skeleton final : public Graphic {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    explicit Skeleton(const ComponentSource& source);

    float TimeScale = 1;
    /// How long one animation takes to fade into the next.
    Seconds MixDuration = 150ms;

    /// These hear every track, each after the entry's own callback.
    Event<const TrackEntry&> OnComplete;
    Event<const std::string&> OnEvent;

    const SkeletonData& Data() const { return *_data; }

    const std::string& SkinName() const { return _skinName; }
    /// An unknown name is a console error and changes nothing.
    void SetSkin(const std::string& name);

    /// Replaces what the track plays and has queued. An unknown name is a console error, and plays as an animation
    /// of no length, so that whatever waits for its end goes on.
    TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
    /// Queues an animation for when the one before it completes.
    TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop);
    /// Null for a track that plays nothing.
    TrackEntryPtr Current(int track = 0) const;
    /// Back to the setup pose, from which the next animation starts without a fade.
    void ClearTracks();

    /// From the bone's space to the node's, as the figure stands now. Throws for an unknown name.
    Affine BoneToNode(const std::string& name);

private:
    struct Track {
        TrackEntryPtr current;
        std::vector<TrackEntryPtr> queue;
        /// False until the current entry's first frame, whose events include those at time 0.
        bool begun = false;
    };

    void Update() override;
    void Draw(Painter& painter, const Rect& rect) override;

    TrackEntryPtr MakeEntry(const std::string& name, bool loop) const;
    void Begin(Track& track, TrackEntryPtr entry);
    void Advance(Track& track, Seconds delta);
    void RaiseEvents(const Track& track, const TrackEntry& entry, Seconds after, Seconds upTo) const;
    void UpdatePose();

    std::shared_ptr<const SkeletonData> _data;
    std::string _skinName;
    const SkeletonData::Skin* _skin = nullptr;
    /// A map, so that a callback can add a track while another is being advanced.
    std::map<int, Track> _tracks;

    Pose _pose, _fadingPose;
    Seconds _fadeLeft{0};
    std::vector<Affine> _boneToNode;
};

}  // namespace keeneye

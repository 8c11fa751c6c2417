/*
 * Plays animations on numbered tracks and draws the figure they pose. Update only moves time
 * forward, raises events and completions, and starts queued entries. The pose is rebuilt from
 * nothing by UpdatePose when Draw or BoneToNode needs it, or when Begin takes a snapshot to fade
 * from. Callbacks may change the tracks while Advance runs, so it keeps checking that its entry is
 * still the current one.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/component_types.h"
#include "engine/core/console.h"
#include "engine/core/json.h"
#include "engine/draw/painter.h"

namespace keeneye {
namespace {

// Stands for the moment before the first frame. Being below 0, it lets an event at time 0 count as
// new and an animation of no length count as not yet completed.
constexpr Seconds kBeforeStart{-1};

/// How often an entry that has run for `time` has reached its end.
double Completions(const TrackEntry& entry, Seconds time) {
    const Seconds duration = entry.Animation->Duration;
    if (time < 0s) return 0;
    // A loop of no length cannot be divided by, so it completes once like an animation that
    // doesn't loop.
    if (!entry.Loop || duration <= 0s) return time >= duration - kTimeTolerance ? 1 : 0;
    // After 5 s, a loop of 2 s has completed twice. The tolerance counts a loop that rounding left
    // a hair short of its end.
    return std::floor((time + kTimeTolerance) / duration);
}

/// Where in its animation an entry that has run for `time` stands.
Seconds AnimationTime(const TrackEntry& entry, Seconds time) {
    const Seconds duration = entry.Animation->Duration;
    // After 5 s, a loop of 2 s stands at 5 - 2 * 2 = 1 s. The tolerance in the count can push this
    // slightly below 0, which UpdatePose clamps.
    return entry.Loop ? time - duration * Completions(entry, time) : std::min(time, duration);
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    if (!_data) throw AssetError("A skeleton needs its data");
    SetSkin(kDefaultSkin);
}

Skeleton::Skeleton(const ComponentSource& source) : Skeleton(source.Asset<SkeletonData>("data")) {
    std::string skin = kDefaultSkin, animation;
    bool loop = true;
    json::Read(source.Properties, "skin", skin);
    json::Read(source.Properties, "animation", animation);
    json::Read(source.Properties, "loop", loop);
    json::Read(source.Properties, "color", Tint);
    // A wrong name throws here, while the same name passed to SetSkin later is only logged.
    if (!_data->FindSkin(skin)) throw AssetError("there is no skin \"" + skin + "\"");
    SetSkin(skin);
    if (animation.empty()) return;
    if (!_data->FindAnimation(animation)) throw AssetError("there is no animation \"" + animation + "\"");
    SetAnimation(0, animation, loop);
}

void Skeleton::SetSkin(const std::string& name) {
    const SkeletonData::Skin* skin = _data->FindSkin(name);
    if (!skin) {
        console::Error("The skeleton \"" + _data->Name + "\" has no skin \"" + name + "\"");
        return;
    }
    // Points into the map inside `_data`, which this skeleton shares ownership of, so the pointer
    // stays valid as long as the skeleton does.
    _skin = skin;
    _skinName = name;
}

TrackEntryPtr Skeleton::SetAnimation(int track, const std::string& name, bool loop) {
    Track& target = _tracks[track];
    target.queue.clear();
    Begin(target, MakeEntry(name, loop));
    return target.current;
}

TrackEntryPtr Skeleton::AddAnimation(int track, const std::string& name, bool loop) {
    Track& target = _tracks[track];
    // An idle track starts at once. Otherwise the entry waits in the queue, even behind one that
    // has already ended, and Advance takes it up.
    if (!target.current) return SetAnimation(track, name, loop);
    return target.queue.emplace_back(MakeEntry(name, loop));
}

TrackEntryPtr Skeleton::Current(int track) const {
    const auto found = _tracks.find(track);
    return found == _tracks.end() ? nullptr : found->second.current;
}

void Skeleton::ClearTracks() {
    // The tracks are emptied but not erased, so a callback may call this while Update is walking
    // the map and Advance holds a reference to one.
    for (auto& [index, track] : _tracks) track = {};
    _fadeLeft = 0s;
}

Affine Skeleton::BoneToNode(const std::string& name) {
    UpdatePose();
    // An unknown name gives an index one past the last bone, which `at` turns into an exception.
    return _boneToNode.at(std::ranges::find(_data->Bones, name, &SkeletonData::Bone::Name) - _data->Bones.begin());
}

void Skeleton::Update() {
    // The fade ignores the time scales, so that a held animation still reaches its pose.
    _fadeLeft -= std::min(_fadeLeft, Time::Delta());
    for (auto& [index, track] : _tracks) {
        if (track.current) Advance(track, Time::Delta() * TimeScale);
    }
}

void Skeleton::Draw(Painter& painter, const Rect& /*rect*/) {
    UpdatePose();
    const Affine nodeToWorld = painter.ToWorld();
    for (std::size_t i = 0; i < _pose.Slots.size(); ++i) {
        const auto found = _skin->find(_pose.Slots[i].Attachment);
        if (found == _skin->end()) continue;
        const SkeletonData::Attachment& attachment = found->second;
        // Read from right to left: from the picture to its bone, then to the node, then to the
        // world.
        painter.SetToWorld(nodeToWorld * _boneToNode[_data->Slots[i].Bone] * attachment.ToBone);
        painter.DrawSprite(*attachment.Picture, Rect::Around(Vec2(0), attachment.Size),
                           Tint * attachment.Tint * kWhite.WithAlpha(_pose.Slots[i].Alpha));
    }
    painter.SetToWorld(nodeToWorld);
}

TrackEntryPtr Skeleton::MakeEntry(const std::string& name, bool loop) const {
    if (const SkeletonAnimation* animation = _data->FindAnimation(name)) {
        // The animation pointer shares ownership of the whole data, so an entry that a caller
        // keeps can outlive the skeleton.
        return std::make_shared<TrackEntry>(TrackEntry{{_data, animation}, loop});
    }
    console::Error("The skeleton \"" + _data->Name + "\" has no animation \"" + name + "\"");
    return std::make_shared<TrackEntry>(TrackEntry{std::make_shared<SkeletonAnimation>(SkeletonAnimation{name})});
}

void Skeleton::Begin(Track& track, TrackEntryPtr entry) {
    // An animation that follows itself is a loop, and a fade would only put a hitch into it.
    const bool repeats = track.current && track.current->Animation == entry->Animation && track.current->IsComplete();
    // An entry replaced before its first frame was never seen, so there is nothing to fade from,
    // and a fade already running carries on.
    if (track.begun && !repeats) {
        // The snapshot has to be taken before the entry is replaced. It includes any fade still
        // under way, so an interrupted fade goes on from what was showing.
        UpdatePose();
        _fadingPose = _pose;
        _fadeLeft = MixDuration;
    }
    track.current = std::move(entry);
    track.begun = false;
}

// Any callback may replace the entry, which then has nothing more to say.
void Skeleton::Advance(Track& track, Seconds delta) {
    // Holds its own share of the entry, which a callback could otherwise destroy by replacing it.
    const TrackEntryPtr entry = track.current;
    // Leaves before `begun` is set, so an entry that starts out held still raises its events at
    // time 0 once it moves.
    if (entry->TimeScale <= 0 || delta <= 0s) return;
    const Seconds before = std::exchange(track.begun, true) ? entry->TrackTime : kBeforeStart;
    const Seconds now = entry->TrackTime += delta * entry->TimeScale;
    const bool completes = Completions(*entry, now) > Completions(*entry, before);

    // When a loop of 2 s goes from 1.9 to 2.1, this raises the events up to 2, the completion
    // follows, and the last branch raises those from 0 to 0.1.
    RaiseEvents(track, *entry, AnimationTime(*entry, before),
                completes ? entry->Animation->Duration : AnimationTime(*entry, now));
    if (completes && track.current == entry) {
        // Calls a copy, so that the callback may assign a new OnComplete to the entry while it
        // runs.
        if (entry->OnComplete) Action(entry->OnComplete)();
        OnComplete.Raise(*entry);
    }
    if (track.current != entry) return;

    // A loop hands over only at the end of a round. An entry that has already ended hands over on
    // the next step, whenever the queue was filled.
    if (!track.queue.empty() && (entry->Loop ? completes : entry->IsComplete())) {
        Begin(track, track.queue.front());
        track.queue.erase(track.queue.begin());
    } else if (completes && entry->Loop) {
        RaiseEvents(track, *entry, kBeforeStart, AnimationTime(*entry, now));
    }
}

void Skeleton::RaiseEvents(const Track& track, const TrackEntry& entry, Seconds after, Seconds upTo) const {
    for (const auto& [time, name] : entry.Animation->Events) {
        // The start is left out and the end included, both with the same tolerance, so that steps
        // which follow each other neither repeat an event nor miss one.
        const bool due = time > after + kTimeTolerance && time <= upTo + kTimeTolerance;
        if (!due || track.current.get() != &entry) continue;
        if (const auto callback = entry.OnEvent) callback(name);
        OnEvent.Raise(name);
    }
}

void Skeleton::UpdatePose() {
    _pose.SetToSetup(*_data);
    // The map goes by rising track number, so where two tracks have keys for the same thing, the
    // higher one wins.
    for (const auto& [index, track] : _tracks) {
        const TrackEntry* entry = track.current.get();
        if (entry)
            _pose.Apply(*_data, *entry->Animation, std::max(AnimationTime(*entry, entry->TrackTime), Seconds(0)));
    }
    // The share of the old pose falls from 1 to 0: with 50 of 150 ms left, it is a third.
    if (_fadeLeft > 0s && MixDuration > 0s)
        _pose.BlendTowards(_fadingPose, static_cast<float>(_fadeLeft / MixDuration));

    _boneToNode.clear();
    for (std::size_t i = 0; i < _pose.Bones.size(); ++i) {
        const int parent = _data->Bones[i].Parent;
        const Affine toParent = _pose.Bones[i].ToParent();
        // The parent's matrix is already in the list, because bones come after their parents.
        _boneToNode.push_back(parent == SkeletonData::kNone ? toParent : _boneToNode[parent] * toParent);
    }
}

}  // namespace keeneye

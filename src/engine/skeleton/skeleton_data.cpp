/*
 * Reads a skeleton's JSON into SkeletonData and replaces the names in it with indices and numbers.
 * Bones are read first, then slots, skins and animations, because the later parts look up names
 * that the earlier ones declare; a name that isn't found throws. A single Reader handles the whole
 * source, so its table of numbers ties together what slots, skins and animations say about the
 * same attachment.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/json.h"

namespace keeneye {
namespace {

template <class Named>
std::size_t IndexOf(const std::vector<Named>& list, const std::string& name) {
    // Of several entries with one name, the first is found.
    const auto found = std::ranges::find(list, name, &Named::Name);
    if (found == list.end()) throw json::Error("\"" + name + "\" has not been declared");
    return static_cast<std::size_t>(found - list.begin());
}

BonePose ReadPose(const Json& source) {
    BonePose pose;
    json::Read(source, "position", pose.Position);
    json::Read(source, "rotation", pose.Rotation);
    json::Read(source, "scale", pose.Scale);
    return pose;
}

/// Reads keys of the form [time, value] or [time, x, y].
template <class T>
Timeline<T> ReadTimeline(const Json& source, std::string_view name) {
    constexpr bool kIsVector = std::is_same_v<T, Vec2>;
    Timeline<T> keys;
    json::ForEachElement(source, name, [&](const Json& key) {
        if (!key.is_array() || key.size() != (kIsVector ? 3 : 2)) throw json::Error("expected [time, value...]");
        const auto time = json::As<Seconds>(key[0]);
        // The first key is compared with 0, which rules out negative times. Equal times are
        // allowed: Sample passes over to the later key at once, which makes a jump.
        if (time < (keys.empty() ? 0s : keys.back().Time)) throw json::Error("the times go backwards");
        if constexpr (kIsVector) {
            keys.push_back({time, {json::As<float>(key[1]), json::As<float>(key[2])}});
        } else {
            keys.push_back({time, json::As<T>(key[1])});
        }
    });
    return keys;
}

/// Fills one `SkeletonData`, turning the names in its source into numbers.
class Reader {
public:
    Reader(Pack& pack, SkeletonData& data) : _pack(pack), _data(data) {}

    void Read(const Json& source) {
        json::ForEachElement(source, "bones", [&](const Json& bone) { ReadBone(bone); });
        json::ForEachElement(source, "slots", [&](const Json& slot) { ReadSlot(slot); });
        json::ForEachMember(source, "skins", [&](const auto& name, const Json& skin) { ReadSkin(name, skin); });
        json::ForEachMember(source, "animations",
                            [&](const auto& name, const Json& animation) { ReadAnimation(name, animation); });

        // The index operator creates an empty default skin if the source has none, so a Skeleton
        // can rely on finding it. The copy is needed because the loop below also reaches the
        // default skin, and a map must not be given its own range to insert.
        const SkeletonData::Skin shared = _data.Skins[kDefaultSkin];
        // Insert leaves numbers that are already there alone, so a skin's own pictures win. If the
        // default holds 0 and 1 and a skin holds 1, the skin ends up with the default's 0 and its
        // own 1.
        for (auto& [name, skin] : _data.Skins) skin.insert(shared.begin(), shared.end());
    }

private:
    void ReadBone(const Json& source) {
        const std::string parent = json::Text(source, "parent");
        // The parent is sought among the bones read so far, so a child listed before its parent is
        // an error. That gives the order which Skeleton::UpdatePose depends on, and it rules out
        // cycles.
        _data.Bones.push_back({json::Text(source, "name"),
                               parent.empty() ? SkeletonData::kNone : static_cast<int>(IndexOf(_data.Bones, parent)),
                               ReadPose(source)});
    }

    void ReadSlot(const Json& source) {
        // The present size is the index that this slot is about to get, so its attachment is
        // numbered under the same slot index that skins and animations find by name.
        _data.Slots.push_back({json::Text(source, "name"), IndexOf(_data.Bones, json::Text(source, "bone")),
                               NumberOf(_data.Slots.size(), json::Text(source, "attachment"))});
    }

    void ReadSkin(const std::string& skinName, const Json& source) {
        SkeletonData::Skin& skin = _data.Skins[skinName];
        json::ForEachMember(source, [&](const std::string& slotName, const Json& attachments) {
            const std::size_t slot = IndexOf(_data.Slots, slotName);
            json::ForEachMember(attachments, [&](const std::string& name, const Json& attachment) {
                skin[NumberOf(slot, name)] = ReadAttachment(attachment);
            });
        });
    }

    SkeletonData::Attachment ReadAttachment(const Json& source) {
        const SpritePtr sprite = _pack.Require<Sprite>(json::Text(source, "sprite"));
        // The placement is turned into a matrix once, here, and not at every draw. The size starts
        // as the sprite's own, and the source can replace it.
        SkeletonData::Attachment attachment{sprite, ReadPose(source).ToParent(), sprite->Size};
        json::Read(source, "size", attachment.Size);
        json::Read(source, "color", attachment.Tint);
        return attachment;
    }

    void ReadAnimation(const std::string& name, const Json& source) {
        SkeletonAnimation& animation = _data.Animations[name] = {.Name = name};
        json::Read(source, "duration", animation.Duration);
        json::Read(source, "linear", animation.Linear);
        if (animation.Duration < 0s) throw json::Error("duration: below 0");
        animation.Events = ReadTimeline<std::string>(source, "events");

        json::ForEachMember(source, "bones", [&](const std::string& bone, const Json& keys) {
            animation.Bones.push_back({IndexOf(_data.Bones, bone), ReadTimeline<Vec2>(keys, "translate"),
                                       ReadTimeline<Vec2>(keys, "scale"), ReadTimeline<float>(keys, "rotate")});
        });
        json::ForEachMember(source, "slots", [&](const std::string& slotName, const Json& keys) {
            SkeletonAnimation::SlotKeys slot{IndexOf(_data.Slots, slotName), {}, ReadTimeline<float>(keys, "alpha")};
            // The keys are read as names but stored as numbers, so that playing needs no comparing
            // of names.
            for (const auto& key : ReadTimeline<std::optional<std::string>>(keys, "attachment")) {
                slot.Attachment.push_back({key.Time, NumberOf(slot.Slot, key.Value.value_or(""))});
            }
            animation.Slots.push_back(std::move(slot));
        });
    }

    // Gives a pair of slot and name the next free number at its first mention and the same one
    // afterwards: the first pair gets 0, the next new one 1. The slot is part of the key, so one
    // name in two slots gets two numbers, and a skin can keep the pictures of all its slots in one
    // map. A name that only an animation mentions gets a number too, and the slot draws nothing
    // where the skin lacks it.
    int NumberOf(std::size_t slot, const std::string& attachment) {
        return _numbers.try_emplace({slot, attachment}, static_cast<int>(_numbers.size())).first->second;
    }

    Pack& _pack;
    SkeletonData& _data;
    std::map<std::pair<std::size_t, std::string>, int> _numbers;
};

}  // namespace

const SkeletonData::Skin* SkeletonData::FindSkin(const std::string& name) const {
    const auto found = Skins.find(name);
    return found == Skins.end() ? nullptr : &found->second;
}

const SkeletonAnimation* SkeletonData::FindAnimation(const std::string& name) const {
    const auto found = Animations.find(name);
    return found == Animations.end() ? nullptr : &found->second;
}

bool ReadAsset(Pack& pack, const std::string& name, SkeletonData& out) {
    const std::string* file = pack.File(name + ".skeleton");
    // A missing file leaves `out` untouched. Once reading has begun, an exception can leave it
    // partly filled.
    if (!file) return false;
    out.Name = name;
    Reader(pack, out).Read(json::Parse(*file));
    return true;
}

}  // namespace keeneye

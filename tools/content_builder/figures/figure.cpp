/*
 * Checks that a skeleton's names and keys fit together, and turns a finished figure into the
 * resources of a pack. CheckSkeleton gathers the names of bones, slots and attachments in that
 * order, since each group refers to the one before, and then holds the animations against them.
 * AddFigure checks nothing itself, so a caller has to run CheckSkeleton first. The skeleton and
 * its template are tied together by the figure's id.
 */
#include "content_builder/figures/figure.h"

#include <set>

#include <fmt/core.h>

#include "content_builder/figures/cutout.h"

namespace keeneye::builder {
namespace {

using Names = std::set<std::string>;

void ExpectAmong(const Names& names, const std::string& name, const Source& place, std::string_view what) {
    if (!names.contains(name)) place.Fail(fmt::format("there is no {} \"{}\"", what, name));
}

std::vector<std::pair<std::string, Source>> MembersOf(const Source& source, const std::string& key) {
    if (!source.Has(key)) return {};
    return source[key].Members();
}

// A key is an array of a time and then its values, so a rotate key such as [0.5, 30] has two items
// when `values` is 1. Times start at 0 or later and may repeat, but never go back.
void CheckKeys(const Source& keys, double duration, size_t values) {
    double before = 0;
    for (const Source& key : keys.Items()) {
        if (key.Items().size() != values + 1) key.Fail(fmt::format("expected a time and {} values", values));
        const double time = key[0].Number();
        if (time < before || time > duration) key.Fail("keys must be in order and within the duration");
        before = time;
    }
}

void CheckAnimation(const Source& animation, const Names& bones, const Names& slots, const Names& attachments) {
    animation.AllowOnly({"duration", "linear", "bones", "slots", "events"});
    const double duration = animation["duration"].Number();
    for (const auto& [bone, tracks] : MembersOf(animation, "bones")) {
        ExpectAmong(bones, bone, tracks, "bone");
        tracks.AllowOnly({"rotate", "translate", "scale"});
        for (const auto& [kind, keys] : tracks.Members()) CheckKeys(keys, duration, kind == "rotate" ? 1 : 2);
    }
    for (const auto& [slot, tracks] : MembersOf(animation, "slots")) {
        ExpectAmong(slots, slot, tracks, "slot");
        tracks.AllowOnly({"attachment", "alpha"});
        for (const auto& [kind, keys] : tracks.Members()) CheckKeys(keys, duration, 1);
        for (const Source& key : tracks.Items("attachment")) {
            const std::string name = key[1].Text();
            // An empty name stands for showing nothing, so it needs no attachment.
            if (!name.empty()) ExpectAmong(attachments, slot + "/" + name, key, "attachment");
        }
    }
    if (animation.Has("events")) CheckKeys(animation["events"], duration, 1);
}

}  // namespace

void CheckSkeleton(const Source& skeleton) {
    Names bones, slots, attachments;
    for (const Source& bone : skeleton["bones"].Items()) {
        // A bone is entered only after its parent is looked up, so parents must come first in the
        // list. DrawFigure relies on this, as it takes the parent's matrix from the bones already
        // done.
        if (bone.Has("parent")) ExpectAmong(bones, bone["parent"].Text(), bone, "earlier bone");
        if (!bones.insert(bone["name"].Text()).second) bone.Fail("the name is taken");
    }
    for (const Source& slot : skeleton["slots"].Items()) {
        ExpectAmong(bones, slot["bone"].Text(), slot, "bone");
        if (!slots.insert(slot["name"].Text()).second) slot.Fail("the name is taken");
    }
    // Attachments are pooled over all skins as "slot/name". An animation may therefore name one
    // that only some of the skins have.
    for (const auto& [skinName, skin] : skeleton["skins"].Members()) {
        for (const auto& [slot, choices] : skin.Members()) {
            ExpectAmong(slots, slot, choices, "slot");
            for (const auto& [name, attachment] : choices.Members()) attachments.insert(slot + "/" + name);
        }
    }
    for (const auto& [name, animation] : skeleton["animations"].Members()) {
        CheckAnimation(animation, bones, slots, attachments);
    }
}

void AddFigure(Job& job, const Pack& pack, ResourceList list, const Figure& figure, const Json& components) {
    for (const auto& [name, image] : figure.Sprites) job.AddSprite(pack, name, image, kCutoutDensity);
    job.AddJson(pack, figure.Id + ".skeleton", figure.Skeleton);

    Json skeleton = {{"type", "Skeleton"}, {"data", figure.Id}};
    // Empty names are left out of the component rather than written as empty strings.
    if (!figure.Skin.empty()) skeleton["skin"] = figure.Skin;
    if (!figure.Animation.empty()) skeleton["animation"] = figure.Animation;
    const Json child = {{"name", "figure"}, {"components", Json::array({skeleton})}};
    job.AddJson(pack, figure.Id + ".template",
                {{"name", figure.Id}, {"children", Json::array({child})}, {"components", components}});
    job.Register(list, pack, figure.Id, ResourceType::Template);
}

}  // namespace keeneye::builder

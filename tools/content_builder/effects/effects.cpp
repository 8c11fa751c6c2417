/*
 * Plans one job for each effect file, which makes a template and its database entry, and one for
 * each distinct sprite that the effects name. The names are gathered from the effects' trees while
 * planning, so a name without a sprite stops the build before these jobs run.
 */
#include "content_builder/effects/effects.h"

#include "content_builder/sprites/sprites.h"

namespace keeneye::builder {
namespace {

constexpr char kPack[] = "effects";

// `emplace` keeps the first mention of a name, so an unknown sprite is reported there.
void CollectSpriteNames(const Source& node, std::map<std::string, Source>& names) {
    for (const Source& component : node.Items("components")) {
        if (component.Has("sprite")) names.emplace(component["sprite"].Text(), component["sprite"]);
    }
    for (const Source& child : node.Items("children")) CollectSpriteNames(child, names);
}

}  // namespace

void PlanEffects(Plan& plan) {
    const Pack pack = Pack::Main(kPack);
    std::map<std::string, Source> spriteNames;
    for (const std::string& path : plan.Sources.List("effects", ".json")) {
        const Source effect = plan.Sources.ReadJson(path);
        const std::string id = Stem(path);
        CollectSpriteNames(effect, spriteNames);
        plan.Add(id, {effect.Dump()}, [=](Job& job) {
            Json root = effect.Raw();
            // The duration goes into the database entry below, as 0 when it is missing, and not
            // into the template.
            root.erase("Duration");
            job.AddJson(pack, id + ".template", root);
            job.Register(ResourceList::VisualEffects, pack, id, ResourceType::Template,
                         {{"Duration", effect.Number("Duration", 0)}});
        });
    }

    const auto sprites = ReadSprites(plan.Sources);
    for (const auto& [name, mention] : spriteNames) {
        if (!sprites.contains(name)) mention.Fail(fmt::format("there is no sprite \"{}\"", name));
        const SpriteSource& sprite = sprites.at(name);
        // The capture copies the sprite itself, not the reference, so the job does not need
        // `sprites` to live on.
        plan.Add("sprites/" + name, {sprite.Document}, [=](Job& job) { sprite.AddTo(job, pack); });
    }
}

}  // namespace keeneye::builder

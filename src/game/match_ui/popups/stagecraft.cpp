/*
 * Builds the scenery that the match popups share from pieces of the kit. Each builder hangs its
 * nodes under the parent it is given and returns the part a caller goes on to change, which may
 * lie deeper than the node it added: the text inside a panel, or the skeleton inside a figure.
 * Nothing is kept here between calls.
 */
#include "game/match_ui/popups/stagecraft.h"

#include "engine/assets/template.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "game/frame/entry.h"
#include "game/frame/resource_manager.h"

namespace keeneye::stagecraft {

Node& Arena(Node& parent, std::string name, const kit::Palette& palette, Color light) {
    Node& arena = parent.AddChild(std::move(name), Stretch());
    kit::Backdrop(arena).Style = {0, palette.Top, palette.Bottom};
    kit::Rays(arena, At(0, 100), 2300, light.WithAlpha(0.34f));
    return arena;
}

LocalizedText& Banner(Node& parent, std::string_view key, const kit::Palette& palette) {
    Node& banner = kit::Panel(parent, "banner", palette, At(0, 452), {760, 116});
    return kit::Text(banner, "title", Stretch(36, 0, 36, 0), {}, kit::On(palette, 66).Upper(), key);
}

LocalizedText& Condition(Node& row, std::string name, std::string_view spriteId, std::string_view key) {
    Node& pill = row.Add<Shape>(std::move(name), {}, {450, 84}, kit::Night.Lip.WithAlpha(0.7f), kRound);
    kit::Icon(pill, spriteId, At(anchor::Left, 56, 0), 64);
    kit::Text(pill, "caption", Stretch(104, 0, 124, 0), {}, kit::Light(38).Aligned(anchor::Left), key);
    return kit::Text(pill, "value", At(anchor::Right, -70, 0), {100, 84}, kit::Light(52).Colored(kit::kGold));
}

Image& Cell(Node& parent, std::string_view spriteId) {
    auto& cell = parent.Add<Image>("cell", Stretch(), {}, kit::SpriteOf(spriteId));
    cell.Type = Image::Mode::Sliced;
    return cell;
}

Skeleton& Figure(Node& parent, const std::string& id, Vec2 position, float scale) {
    const auto figure = Entry::Resources().GetResource<Template>(id);
    // Without a template `copy` stays null, and its first use below raises the error that the
    // header promises.
    const Ref<Node> copy = figure ? figure->Instantiate(parent) : nullptr;
    copy->Position = position;
    copy->Scale = Vec2(scale);
    return *Ref(copy->GetInChildren<Skeleton>());
}

Node& Confetti(Node& parent) {
    const ParticleSettings burst{
        .Picture = kit::SpriteOf("confetti"),
        .Bursts = {{0.1s, 110}},
        .Lifetime = {2.5f, 4},
        .Size = {16, 30},
        .Speed = {700, 2300},
        .Direction = {10, 170},
        .Rotation = {0, 360},
        .Spin = {-400, 400},
        .Gravity = {0, -520},
        .Drag = 2,
        .Colors = {kit::Green.Top, kit::Yellow.Top, kit::Blue.Top, kit::Red.Top, kit::Violet.Top, kWhite},
        .ColorOverLife = {kWhite, kWhite, kWhite, kWhite.WithAlpha(0)}};
    // Starts from the burst's settings, so both share picture, colours, size and gravity, and only
    // the emission differs.
    ParticleSettings drift = burst;
    drift.Bursts = {};
    drift.Rate = 14;
    // With no speed of its own a piece is moved by gravity alone, so it sinks.
    drift.Speed = 0;
    drift.From = ParticleSettings::Shape::Edge;

    Node& confetti = parent.AddChild("confetti", Stretch());
    confetti.Add<ParticleSystem>("burst", {}, {}, burst);
    // The emitter spans the parent's top edge, 20 units above it, so pieces drift in from outside.
    confetti.Add<ParticleSystem>("drift", {{0, 20}, anchor::TopLeft, anchor::TopRight}, {}, drift);
    return confetti;
}

Tween SpringUp(Node& node, Seconds delay) {
    // The exchange reads the scale to grow to and zeroes the node at once, which keeps it unseen
    // during the delay. A node at 0.8 drops to 0 and springs back to 0.8, so call this while it
    // has its final scale.
    return tween::Scale(node, std::exchange(node.Scale, Vec2(0)), 0.4s).SetEase(Ease::OutBack).SetDelay(delay);
}

}  // namespace keeneye::stagecraft

/*
 * Plays the show that goes with an upgrade: a sound, particles along the outline of the item and,
 * if there is one, the repair kit's animation. PlayUpgradeAnimation starts the particles first,
 * because both ways of finishing take hold of them to destroy them later. With a repair kit the
 * skeleton's animations set the pace, without one two timers do; either way `onMiddle` comes
 * before `onComplete`.
 */
#include "engine/assets/template.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "engine/widgets/image.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/frame/resource_manager.h"
#include "game/home/estate/estate_figure.h"
#include "game/home/estate/vanity.h"
#include "game/home/estate/vanity_tap_zone.h"
#include "game/media/sound_manager.h"
#include "game/ui/sorting_orders.h"

namespace keeneye {
namespace {

// The one transport grade with the bicycle's sound; every other grade gets the bike's.
constexpr int kBicycleGrade = 1;

const char* UpgradeSound(VanityType type, int grade) {
    switch (type) {
        case VanityType::House: return "impr_house";
        case VanityType::Transport: return grade == kBicycleGrade ? "transport_bicycle" : "transport_bike";
        case VanityType::Walkway: return "impr_road";
        case VanityType::Garage: return "impr_parking";
        case VanityType::Pet: return "pet";
        case VanityType::Pool: return "impr_brook";
        case VanityType::Hedge: return "impr_fence";
        case VanityType::Barbecue: return "impr_BBQ";
        case VanityType::Statue: return "impr_statue";
        case VanityType::Mailbox: return "impr_mailbox";
        default: return "improvement";
    }
}

const char* NameOf(VanitySize size) {
    return size == VanitySize::BIG ? "big" : size == VanitySize::MEDIUM ? "medium" : "small";
}

bool LeaguesAreOpen() {
    return Entry::Content().Profile.LeagueEnabled;
}

}  // namespace

void Vanity::PlayUpgradeAnimation(Action onComplete, Action onMiddle) {
    // The profile's grade, which an item whose refresh is locked has not seen yet.
    const keeneye::VanityData* item = Entry::Content().FindVanity(VanityType);
    // The new grade must be in the profile before this call, or transport may get the sound of the
    // old one. An item that the content lacks counts as grade 0.
    Entry::Sound().PlaySound(UpgradeSound(VanityType, item ? item->CurrentGradeLevel : 0));
    StartParticles();
    if (_repairKit) {
        StartRoutine(Repair(std::move(onComplete), std::move(onMiddle)));
        return;
    }
    // With the default of 3 seconds, the look changes at 1.5 and the end comes at 3.
    tween::After(*this, _upgradeTime / 2, std::move(onMiddle)).InRealTime();
    // The particles are captured by value because `_animation` is overwritten when another upgrade
    // starts.
    tween::After(*this, _upgradeTime, [particles = _animation, onComplete = std::move(onComplete)] {
        if (particles) particles->Root().Destroy();
        if (onComplete) onComplete();
    }).InRealTime();
}

void Vanity::StartParticles() {
    // Without a tap zone the item's own sprite is outlined, whatever the setting says.
    const bool outlinesZone = _renderer == ShapeRendererType::TapZone && _tapZoneButton;
    const Image* outlined = outlinesZone ? _tapZoneButton->Root().Get<Image>() : _spriteRenderer.Get();
    const auto particles = Entry::Resources().GetResource<Template>(_upgradeAnimation);
    _animation = particles ? particles->Instantiate<ParticleSystem>(Root()) : nullptr;
    // Particles are optional: without them the sound, the kit or timers, and both callbacks still
    // run.
    if (!_animation) return;

    ParticleSettings& settings = _animation->Settings;
    settings.Rate = static_cast<float>(_emmitValue);
    settings.From = ParticleSettings::Shape::Points;
    if (outlined && outlined->Sprite) {
        // The particles are children of the root, so the image's world rectangle is brought into
        // the root's space. The outline comes in fractions of the sprite: in an area from (-100,
        // -50) of size 200 by 100, the point (0.25, 0.5) lands at (-50, 0).
        const Rect area = Root().ToWorld().Inverse().Bounds(outlined->Root().WorldRect());
        for (const Vec2 point : Silhouette(*outlined->Sprite).Outline()) settings.Points.push_back(area.At(point));
    }
    _animation->Root().SortingOrder = LeaguesAreOpen() ? sorting::kEstateUpgrade : sorting::kEarlyUpgradeParticles;
    _animation->Play();
}

// Both actions are taken by value, since the routine goes on after its caller has returned. It
// needs a repair kit, which PlayUpgradeAnimation checks.
Routine Vanity::Repair(Action onComplete, Action onMiddle) {
    const std::string size = NameOf(_size);
    // A copy, so that this run stops and destroys its own particles even if `_animation` has
    // changed meanwhile.
    const Ref<ParticleSystem> particles = _animation;
    if (!LeaguesAreOpen()) _repairKit->Root().SortingOrder = sorting::kEarlyRepairKit;
    _repairKit->ClearTracks();
    _repairKit->SetActive(true);

    // The skeleton needs three animations for the item's size; a big one plays "in_big",
    // "idle_big" and "out_big".
    co_await PlayAnimation(_repairKit, "in_" + size);
    if (onMiddle) onMiddle();
    co_await PlayAnimation(_repairKit, "idle_" + size);
    // Stopped before the kit leaves but destroyed only after it has gone, so the node lasts
    // through the "out" animation.
    if (particles) particles->Stop();
    co_await PlayAnimation(_repairKit, "out_" + size);

    if (particles) particles->Root().Destroy();
    if (onComplete) onComplete();
    _repairKit->SetActive(false);
    if (!LeaguesAreOpen()) _repairKit->Root().SortingOrder = sorting::kRestingRepairKit;
}

}  // namespace keeneye

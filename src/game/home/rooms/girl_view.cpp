/*
 * Creates a girl's figure from her template and dresses it by her progress. Build collects the
 * parts that the template has; Initialize then copies the girl's state from the profile, and the
 * UpdateSkin overloads turn that copy into a skin and start the surprise. A figure is a skeleton
 * or else a plain image, and without a skeleton the skin and animation steps do nothing.
 */
#include "game/home/rooms/girl_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/template.h"
#include "engine/core/console.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "game/data/content.h"
#include "game/frame/resource_manager.h"
#include "game/frame/utilities.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

constexpr const char* kIdle = "idle";
constexpr const char* kSurprised = "surprised";
constexpr Seconds kOutfitChangeTime = 500ms;

ParticleSettings OutfitSparkles() {
    return {.Picture = kit::SpriteOf("spark"),
            .Bursts = {{0s, 46}, {0.15s, 22}},
            .From = ParticleSettings::Shape::Disc,
            .Radius = 190,
            .Lifetime = {0.5f, 1},
            .Size = {44, 110},
            .Speed = {60, 300},
            .Spin = {-180, 180},
            .Gravity = {0, 160},
            .Drag = 2,
            .Colors = {kWhite, kit::kGold, kit::Yellow.Top},
            .SizeOverLife = {0.6f, 1, 0}};
}

}  // namespace

Ref<GirlView> GirlView::Create(Node& anchor, const GirlData& girl, std::optional<int> progress) {
    const auto figure = Entry::Resources().GetResource<Template>(girl.ResourceId);
    Ref<GirlView> view = figure ? figure->Instantiate<GirlView>(anchor) : nullptr;
    if (!view) return nullptr;
    view->Initialize(girl.Id, girl);
    if (progress) {
        // Replaces the copied state and not just the skin, so a later Undress counts from here:
        // with progress 2 she wears S_3 and then changes into S_4.
        view->_girlState = {.Id = girl.Id, .Progress = *progress};
        view->UpdateSkin(false, true);
    }
    return view;
}

void GirlView::Build() {
    if (const Node* figure = Root().Find("figure")) {
        _skeletonGraphic = figure->Get<Skeleton>();
        _image = figure->Get<Image>();
    }
    if (const Node* furniture = Root().Find("furniture")) _furnitures = furniture->GetAllInChildren<Image>();

    Node& sparkles = Root().AddChild("outfit_sparkles", At(0, kHeight * 0.47f));
    sparkles.SetActive(false);
    _particleSystem = sparkles.AddComponent<ParticleSystem>(OutfitSparkles());
}

void GirlView::Initialize(int girlId, const GirlData& girlData, bool toNext, bool skipAnimation,
                          ClickCallback onGirlClicked) {
    const ProfileGirlData* state = Entry::Content().Profile.FindGirl(girlId);
    _girlState = state ? std::optional(*state) : std::nullopt;
    _girlId = girlId;
    _onClickEvent = std::move(onGirlClicked);
    _girlData = girlData;
    // Cleared before UpdateSkin, since PlayAnimation refuses to start while it is set. Idle also
    // has to come first, or it would cut off the surprise that UpdateSkin may start on the same
    // track.
    _isSurprised = false;
    if (_skeletonGraphic) _skeletonGraphic->SetAnimation(0, kIdle, true);
    UpdateSkin(toNext, skipAnimation);
}

void GirlView::UpdateSkin(bool toNext, bool skipAnimation) {
    // A girl without a state counts as progress 0. The clamp keeps the last outfit for good:
    // progress 5 with `toNext` gives 6, which becomes 5 again, S_6.
    const int progress = (_girlState ? _girlState->Progress : 0) + (toNext ? 1 : 0);
    UpdateSkin(std::string(SKINS[std::clamp<int>(progress, 0, SKINS.size() - 1)]), skipAnimation);
}

void GirlView::UpdateSkin(const std::string& skinName, bool skipAnimation) {
    if (!_skeletonGraphic) return;
    // An unknown skin leaves the current outfit on and starts no surprise.
    if (!_skeletonGraphic->Data().FindSkin(skinName)) return console::Error("No skin '" + skinName + "' in girl");
    _skeletonGraphic->SetSkin(skinName);
    if (!skipAnimation) PlayAnimation();
}

void GirlView::PlayAnimation() {
    // A surprise that is already playing is not restarted, though the skin has changed by then.
    if (_isSurprised || !_skeletonGraphic || !_skeletonGraphic->Data().FindAnimation(kSurprised)) return;
    _isSurprised = true;
    _skeletonGraphic->SetAnimation(0, kSurprised, false)->OnComplete = Guarded([this] {
        _isSurprised = false;
        _skeletonGraphic->SetAnimation(0, kIdle, true);
    });
}

Routine GirlView::Undress() {
    _particleSystem->SetActive(true);
    _particleSystem->Play();
    // The outfit changes at once and the wait follows. `_girlState` is not advanced, so a second
    // call would dress her in the same outfit again.
    UpdateSkin(true, false);
    co_await Wait(kOutfitChangeTime);
}

void GirlView::ShowFurniture(bool isShowed) {
    for (Image* piece : _furnitures) piece->SetActive(isShowed);
}

Graphic& GirlView::Picture() const {
    // The skeleton wins when there are both; without one, the template must have an image.
    if (_skeletonGraphic) return *_skeletonGraphic;
    return *_image;
}

float GirlView::Alpha() const {
    return Picture().Tint.a;
}

void GirlView::SetAlpha(float alpha) {
    ColorUtil::SetAlpha(Picture(), alpha);
}

void GirlView::SetPosition() {
    const ServerGirlParameters& parameters = _girlData.Parameters.at(0);
    Root().Position = {parameters.position_x, parameters.position_y};
}

void GirlView::SetScale(GirlViewPlace /*girlViewPlace*/, float scaleFactor) {
    Root().Scale = Vec2(_widthFactor, 1) * _girlData.Parameters.at(0).scale * scaleFactor;
}

void GirlView::SetRotation(GirlViewPlace /*girlViewPlace*/) {
    constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
    _widthFactor = std::cos(_girlData.Parameters.at(0).rotation * kRadiansPerDegree);
    // Derived from y, so that SetScale and SetRotation work in either order: with scale 1.2 and a
    // turn of 60 degrees, the cosine 0.5 gives 0.6 by 1.2 both ways. Beyond 90 degrees the factor
    // is negative and mirrors her.
    Root().Scale.x = Root().Scale.y * _widthFactor;
}

}  // namespace keeneye

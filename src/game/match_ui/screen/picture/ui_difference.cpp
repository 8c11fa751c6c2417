/*
 * Builds the tap area, frame and mask of one changed spot, and turns a tap into a find. A tap
 * first runs the handler given to Initialize and then Open; where the handler has already opened
 * this object, the found flag makes that last call do nothing. Hints take another path:
 * SpawnMarker creates a marker and flags the spot as hinted, but the spot stays tappable until
 * Open ends the marker.
 */
#include "game/match_ui/screen/picture/ui_difference.h"

#include <algorithm>

#include "engine/assets/component_types.h"
#include "engine/core/json.h"
#include "game/frame/entry.h"
#include "game/match/state/level_state.h"
#include "game/match_ui/screen/picture/hint_effect.h"
#include "game/media/sound_manager.h"
#include "game/media/visual_effect_manager.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

// Lower bound for each side of the tap area: a spot of 40 by 120 becomes 90 by 120.
constexpr float kLeastHitSide = 90;
constexpr float kFrameMargin = 10;
/// Hides the mask's square corners under the frame's round ones.
constexpr float kMaskInset = 2;
/// A mere sheen: the player still wants to see what the difference was.
constexpr Color kMaskTint = kWhite.WithAlpha(0.14f);
constexpr Seconds kMaskTime = 1s;
constexpr float kFrameStartScale = 1.3f;
constexpr Seconds kFrameSnapTime = 0.25s;

const Node& HintButton() {
    return PublishedLevel().View()->HintButtonTransform();
}

}  // namespace

UIDifference::UIDifference(const ComponentSource& source) {
    json::Read(source.Properties, "id", _id);
    json::Read(source.Properties, "difficulty", _differenceType);
}

void UIDifference::Build() {
    const Node* patch = Root().Find("image");
    _image = patch ? patch->Get<Image>() : nullptr;
    if (!_image) throw AssetError("a difference needs the child \"image\"");

    _mask = Root().Add<Image>("mask", Stretch(kMaskInset));
    _mask->Type = Image::Mode::Filled;
    _mask->FillMethod = Image::Fill::Radial;
    _mask->Tint = kMaskTint;
    _frame = Root().Add<Image>("frame", Stretch(-kFrameMargin));
    _frame->Type = Image::Mode::Sliced;
    _button = Root().AddComponent<SimpleButton>();
    _button->EnableAnimations = false;
}

int UIDifference::Initialize(bool enableDifferences, FoundHandler onFound) {
    // In the copy without differences the patch is merely made clear, so both copies keep the same
    // tap areas and ids.
    _image->Tint = enableDifferences ? kWhite : kClear;
    _frame->Tint = kClear;
    Root().Size = {std::max(Root().Size.x, kLeastHitSide), std::max(Root().Size.y, kLeastHitSide)};
    _button->Initialize([this, onFound = std::move(onFound)] {
        // A tap on a spot already found ends here, so it neither counts twice nor repeats the
        // sound.
        if (_wasFounded) return;
        Entry::Sound().PlaySound("hit");
        onFound(*this);
        Open();
    });
    return _id;
}

void UIDifference::Open() {
    // Sets and tests the flag in one step, so a second call cannot restart the animations below.
    if (std::exchange(_wasFounded, true)) return;
    RemoveMarker();

    _frame->Sprite = kit::SpriteOf("diff_frame");
    _frame->Tint = kWhite;
    // The frame shrinks from 1.3 to 1, and OutBack carries it slightly past 1 before it settles.
    _frame->Root().Scale = Vec2(kFrameStartScale);
    tween::Scale(*_frame, 1, kFrameSnapTime).SetEase(Ease::OutBack);

    _mask->Sprite = kit::SpriteOf("white");
    _mask->FillAmount = 0;
    tween::Field(*_mask, _mask->FillAmount, 1, kMaskTime);
}

void UIDifference::OpenAsHint() {
    if (const Ref<HintEffect> marker = SpawnMarker()) marker->Move(HintButton(), *_frame);
}

void UIDifference::OpenTutorialHint() {
    if (const Ref<HintEffect> marker = SpawnMarker()) marker->Play(*_frame);
}

Ref<HintEffect> UIDifference::SpawnMarker() {
    if (_wasFounded) {
        Entry::Log(LogErrorType::NotCriticalError, "Can't found differece which was already founded");
        return nullptr;
    }
    // The first match's own hint may have come here while a paid one waited for the server.
    RemoveMarker();
    // Set before the spawn, so it holds even when no effect comes and null is returned. UIPicture
    // skips flagged spots when it looks for the next hint.
    WasfoundedAsHint = true;
    _effect = Entry::VFX().SpawnFX("hint_effect", HintButton().WorldPosition());
    return _effect ? _effect->Root().Get<HintEffect>() : nullptr;
}

void UIDifference::RemoveMarker() {
    // Empties the reference before the effect is told to go, so that repeated calls, as from Open
    // and then OnDestroy, do nothing. The hinted flag is left as it is; UIPicture::OpenDifference
    // clears it.
    if (_effect) std::exchange(_effect, nullptr)->RemoveEffect();
}

}  // namespace keeneye

/*
 * Covers the screen during a wait, with a lock on the input, sounds and an emblem that appears
 * only if the wait lasts. `Show` and `Hide` work as a pair through `_isShown`, so repeated calls
 * do not lock or unlock twice. `Update` fades the emblem by the time since the overlay was last
 * without popups.
 */
#include "game/ui/ui_loading_screen.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/ui/kit/kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {
namespace {

constexpr float kOverscan = 1.1f;
constexpr Seconds kEmblemDelay{0.35}, kEmblemFade{0.25};

}  // namespace

void UILoadingScreen::Build() {
    Root().SortingOrder = sorting::kLoadingOverlay;
    _soundSource = Root().AddComponent<AudioSource>();
    _graphics = Root().AddChild("loading_overlay", Stretch());
    _graphics->SetActive(false);
    kit::Backdrop(*_graphics);

    _pattern = _graphics->AddChild("pattern");
    kit::Icon(*_pattern, "glow", {}, 1500).Tint = kit::Violet.Bottom.WithAlpha(0.45f);
    _emblem = _pattern->AddChild("emblem");
    Node& orbit = _emblem->AddChild("orbit", At(0, 50));
    Node& glass = kit::Icon(orbit, "magnifier", At(26, 0), 220);
    tween::Rotate(orbit, -360, 1.6s).SetEase(Ease::Linear).SetLoops(kForever).OnUpdate([&] {
        // Turned back by as much as the orbit turns, so the glass circles without tilting.
        glass.Rotation = -orbit.Rotation;
    });
    _label = kit::Text(*_emblem, "loading_label", At(0, -150), {800, 80}, kit::Light(54));
}

void UILoadingScreen::Update() {
    if (!_isShown) return;
    // The emblem is for real waits: not for a blink, and not behind a popup that has the overlay as its backdrop.
    if (!Entry::Popups().CurrentPopups().empty()) _bareSince = Time::Real();
    // After 0.475 bare seconds the emblem is half visible: (0.475 - 0.35) / 0.25 = 0.5.
    _emblem->Alpha = static_cast<float>(std::clamp((Time::Real() - _bareSince - kEmblemDelay) / kEmblemFade, 0.0, 1.0));
}

void UILoadingScreen::Show(const Action& onComplete, int sortingOrder) {
    // When it is shown already, a further call changes nothing, not even the sorting order, and
    // only runs `onComplete`.
    if (!std::exchange(_isShown, true)) {
        Play("loading_show");
        // The idle sound waits for the length of the clip that is in the source.
        _idleSound = tween::After(*this, _soundSource->Clip() ? _soundSource->Clip()->Length : 0s,
                                  [this] { Play("loading_idle"); });
        Entry::UI().Lock(true);
        Root().SortingOrder = sortingOrder;
        _label->SetLocalizationKey("loading_label");
        _emblem->Alpha = 0;
        _bareSince = Time::Real();
        _graphics->SetActive(true);
        // What it covers stays in view until it can be drawn whole, with the popup that may come above it.
        Engine::Current().Scene().ShowWhenReady(*_graphics);
    }
    if (onComplete) onComplete();
}

void UILoadingScreen::Hide(bool force) {
    if (!std::exchange(_isShown, false)) return;
    // Otherwise the idle sound could still start after the overlay has gone.
    _idleSound.Kill();
    _graphics->SetActive(false);
    // A forced hide is silent and leaves the input locked.
    if (force) return;
    Play("loading_hide");
    Entry::UI().Lock(false);
}

void UILoadingScreen::Say(const std::string& textKey) {
    // Lasts until the overlay is next opened, when `Show` puts the usual label back.
    _label->SetLocalizationKey(textKey);
}

void UILoadingScreen::SetScale(float scale) {
    _pattern->Scale = Vec2(kOverscan * scale);
}

void UILoadingScreen::Play(const std::string& clip) {
    if (!Entry::Content().Settings.IsMusicEnabled()) return;
    _soundSource->SetClip(Entry::BuiltIn().Load<AudioClip>(clip));
    _soundSource->Play();
}

}  // namespace keeneye

/*
 * Drives one slot: a picture, a speech bubble that prints letter by letter, and a thought bubble
 * that fades in whole. The bubbles fade by tweens on their nodes, while the printing has its own
 * handle in _tween, which HasPrintingReplica reads and ForceCompleteReplica stops. Showing a
 * bubble first kills the tweens on its node, so that a late fade out can't hide the new text.
 */
#include "game/comics/slot_context.h"

#include <limits>

#include "engine/core/console.h"
#include "engine/core/unicode.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/sorting_orders.h"

namespace keeneye {
namespace {

constexpr Seconds kFadeTime = 0.3s, kThoughtDelay = 0.5s, kLetterTime = 0.01s;
constexpr float kBubblePadding = 75;
constexpr float kForegroundScale = 0.5f, kMidgroundScale = 0.25f;

void FadeOut(Node& bubble) {
    // A fade in that is still under way would otherwise have the last word.
    tween::KillAll(bubble);
    // The bubble stays active until the fade ends, so a text that arrives meanwhile is shown at
    // full alpha without a new fade in.
    tween::Fade(bubble, 0, kFadeTime).OnComplete([&bubble] { bubble.SetActive(false); });
}

}  // namespace

// The reference points into `data` and lives no longer than it.
const std::string& InCurrentLanguage(const LocaleData& data) {
    return Entry::Locale().CurrentLanguage() == LocalizationLanguage::Russian ? data.Russian : data.English;
}

void SlotContext::Awake() {
    _objectImage->SetActive(false);
    _replica->SetActive(false);
    _thoughts->SetActive(false);
    SetPriority(RENDER_PRIORITY::NONE);
}

void SlotContext::Initialize(GROUND_TYPE type, int id) {
    _type = type;
    _id = id;
}

void SlotContext::Clear(ContextClearMode mode) {
    // The mode is a set of bits, so one value can name several parts at once.
    const auto names = [mode](ContextClearMode part) { return (static_cast<int>(mode) & static_cast<int>(part)) != 0; };
    if (names(ContextClearMode::REPLICA)) HideReplica();
    if (names(ContextClearMode::THOUGHT)) HideThoughts();
    if (names(ContextClearMode::OBJECT)) HideObject();
}

void SlotContext::SetObject(const ObjectData& data) {
    Node& object = _objectImage->Root();
    object.SetActive(true);
    _objectImage->Sprite = kit::SpriteOf(data.ResourceID);
    if (!_objectImage->Sprite) console::Error("Can't fins sprite from resource " + data.ResourceID);
    // Must come before the scaling, which multiplies the size: a character 1000 high becomes 500
    // in the foreground and 250 in the midground, and would shrink again at each call if its size
    // were not set anew.
    _objectImage->SetNativeSize();
    if (data.IsCharacter && _type == GROUND_TYPE::FOREGROUND) object.Size *= kForegroundScale;
    if (data.IsCharacter && _type == GROUND_TYPE::MIDGROUND) object.Size *= kMidgroundScale;
    if (HasBubblesOnTop()) _textCanvas->Position.y = object.Size.y;

    // Only a new figure pops in; the same resource set again, perhaps with another priority, stays
    // still. After HideObject even the same one pops again.
    if (!_hasObject || _currentResourceID != data.ResourceID) {
        constexpr Vec2 kCrouch{1.02f, 0.96f};
        object.Scale = kCrouch;
        tween::Scale(object, 1, kFadeTime).SetEase(Ease::OutBack);
    }
    _currentResourceID = data.ResourceID;
    SetPriority(data.Priority);
    _hasObject = true;
}

void SlotContext::SetPriority(RENDER_PRIORITY priority) {
    // In the order of the enumeration: no priority lies between low and medium.
    constexpr int kSteps[] = {2, 0, 1, 3, 4, 5};
    // A negative value turns into a huge index here, so one test covers both ends of the table.
    const auto index = static_cast<std::size_t>(priority);
    if (index >= std::size(kSteps)) return;
    Root().SortingOrder = sorting::kComicsFigures + kSteps[index];
    _textCanvas->SortingOrder = sorting::kComicsBubbles + kSteps[index];
}

void SlotContext::HideObject() {
    _hasObject = false;
    _objectImage->SetActive(false);
}

void SlotContext::ShowReplica(const LocaleData& data) {
    tween::KillAll(*_replica);
    _replicaLabel->SetText(InCurrentLanguage(data));
    Label& label = _replicaLabel->Text();
    // Measured after the new text is set: 125 of text makes a bubble 200 high.
    _replica->Size.y = label.PreferredSize().y + kBubblePadding;
    if (_replica->IsActiveSelf()) {
        _replica->Alpha = 1;
        return StartPrinting();
    }
    _replica->SetActive(true);
    _replica->Alpha = 0;
    label.VisibleCharacters = 0;
    tween::Fade(*_replica, 1, kFadeTime).OnComplete([this] { StartPrinting(); });
}

void SlotContext::StartPrinting() {
    _tween.Kill();
    Label& label = _replicaLabel->Text();
    label.VisibleCharacters = 0;
    const int letters = unicode::Utf16Length(label.Text);
    // An empty text starts no tween, so it does not count as printing.
    if (letters == 0) return;
    _tween = tween::Every(*this, kLetterTime, [&label] { ++label.VisibleCharacters; }).SetLoops(letters).InRealTime();
}

void SlotContext::ShowThoughts(const LocaleData& data) {
    tween::KillAll(*_thoughts);
    _thoughtsLabel->SetText(InCurrentLanguage(data));
    // Read before the node is switched on, or every bubble would look already shown.
    const bool wasShown = _thoughts->IsActiveSelf();
    _thoughts->SetActive(true);
    _thoughts->Alpha = wasShown ? 1 : 0;
    if (!wasShown) tween::Fade(*_thoughts, 1, kFadeTime).SetDelay(kThoughtDelay);
}

void SlotContext::HideReplica() {
    FadeOut(*_replica);
}

void SlotContext::HideThoughts() {
    FadeOut(*_thoughts);
}

void SlotContext::ForceCompleteReplica() {
    // Stopped first, because a later step would increment the largest int.
    _tween.Kill();
    _replicaLabel->Text().VisibleCharacters = std::numeric_limits<int>::max();
}

}  // namespace keeneye

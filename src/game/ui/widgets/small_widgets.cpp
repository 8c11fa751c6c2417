/*
 * Drives small node behaviours either from `Update`, a step for each frame, or from tweens that
 * the component starts and kills. The tip and the text printer are little state machines: a flag
 * or a running tween decides whether a call has any effect, so the order of stopping, resetting
 * and starting matters. Their timers run in real time, while the turning and filling follow the
 * frame delta.
 */
#include "game/ui/widgets/small_widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/unicode.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/widgets/image.h"
#include "game/ui/buttons.h"
#include "game/ui/localized_text.h"

namespace keeneye {
namespace {

constexpr Seconds kTipTime{0.2};
constexpr Seconds kCharacterTime{0.03};
constexpr Seconds kPopStep{0.15};

// At -300 a second, a frame of 0.02 s gives -6.
float PerFrame(float perSecond) {
    return perSecond * static_cast<float>(Time::Delta().count());
}

}  // namespace

void ClickHideableTip::Show() {
    // The flag is set while the tip grows and for a moment after a press has hidden it; a call in
    // either span does nothing.
    if (std::exchange(_isOpening, true)) return;
    SetActive(true);
    Root().Scale = Vec2(0);
    tween::Scale(Root(), 1, kTipTime).SetEase(Ease::OutBack).OnComplete(Guarded([this] {
        _isOpening = false;
        SetEnabled(true);
    }));
}

void ClickHideableTip::Hide() {
    // A tip hidden halfway through opening could otherwise be enabled again by the tween's
    // completion.
    tween::KillAll(Root());
    _isOpening = false;
    SetEnabled(false);
    SetActive(false);
}

const std::string& ClickHideableTip::GetText() const {
    return Ref(Root().GetInChildren<Label>())->Text;
}

void ClickHideableTip::SetText(std::string text) {
    Ref(Root().GetInChildren<Label>())->Text = std::move(text);
}

void ClickHideableTip::Update() {
    if (_isOpening || !Engine::Current().Input().PointerWentDown()) return;
    // Must come before the flag is set, because `Hide` clears it.
    Hide();
    // For a moment it stays shut, or the tap that hid it would open it again.
    _isOpening = true;
    tween::After(*this, kTipTime, [this] { _isOpening = false; }).InRealTime();
}

// An empty list only blanks the text: no printer starts and `OnComplete` is not raised.
void UITextPrinter::StartPrinting(std::vector<std::string> texts) {
    Clear();
    ClearText();
    _fullTexts = std::move(texts);
    _currentTextIndex = _index = 0;
    if (!_fullTexts.empty())
        _printer = tween::Every(*this, kCharacterTime, [this] { PrintNextCharacter(); }).InRealTime();
}

// Also the normal ending, reached from the last character. The printer is stopped before the event
// is raised, so a handler can start a new run at once.
void UITextPrinter::ForceComplete() {
    if (!_printer.IsActive()) return;
    Clear();
    Text().SetText(_fullTexts[_currentTextIndex]);
    OnComplete.Raise();
}

void UITextPrinter::ClearText() {
    Text().SetText("");
}

// Counts code points, not bytes, so a multi-byte character is never cut. "Hi" then "Yo" shows H,
// Hi, Y, Yo on four ticks, with no extra pause between the texts. An empty text takes one tick.
void UITextPrinter::PrintNextCharacter() {
    const std::u32string characters = unicode::Decode(_fullTexts[_currentTextIndex]);
    Text().SetText(unicode::Encode(characters.substr(0, ++_index)));
    if (_index < characters.size()) return;
    if (_currentTextIndex + 1 == _fullTexts.size()) return ForceComplete();
    ++_currentTextIndex;
    _index = 0;
}

LocalizedText& UITextPrinter::Text() const {
    return *Ref(Root().Get<LocalizedText>());
}

void UIAnimation::PlayAnimation(UIAnimationType type) {
    if (type != UIAnimationType::Showing) return;
    _animation.Kill();
    Root().Scale = Vec2(0);
    _animation = tween::Sequence(*this);
    // Three steps of 0.15 s: up to 0.8, past full size to 1.05, then back to 1.
    for (const float scale : {0.8f, 1.05f, 1.f}) _animation.Append(tween::Scale(Root(), scale, kPopStep));
}

void Rotate::Update() {
    Root().Rotation = std::fmod(Root().Rotation + PerFrame(_speed), 360.f);
}

void UILoadingElement::Update() {
    Root().Rotation = std::fmod(Root().Rotation + PerFrame(RotateSpeed), 360.f);
    if (!LoadingSprite) return;
    float& amount = LoadingSprite->FillAmount;
    // A full image restarts from 0 on the next frame. At 0.05 a second one filling takes about 20
    // seconds.
    amount = amount >= 1 ? 0 : amount + PerFrame(FillSpeed);
}

void UIPageContainer::Init(std::vector<Ref<Node>> pages, SimpleButton& previousPage, SimpleButton& nextPage) {
    _pages = std::move(pages);
    _previousPage = previousPage;
    _nextPage = nextPage;
    previousPage.Initialize(Guarded([this] { ShowPage(_currentPageIndex - 1); }));
    nextPage.Initialize(Guarded([this] { ShowPage(_currentPageIndex + 1); }));
    ShowPage(0);
}

// Out-of-range indices are clamped. With no pages `last` is -1; the inner `max` keeps the clamp's
// bounds in order, and both buttons are hidden.
void UIPageContainer::ShowPage(int index) {
    const int last = static_cast<int>(_pages.size()) - 1;
    _currentPageIndex = std::clamp(index, 0, std::max(last, 0));
    for (int i = 0; i <= last; ++i) _pages[i]->SetActive(i == _currentPageIndex);
    _previousPage->SetActive(_currentPageIndex > 0);
    _nextPage->SetActive(_currentPageIndex < last);
}

}  // namespace keeneye

/*
 * Builds, measures and places the two kinds of tooltip: a bubble whose tail points at a node, and
 * a pill that rises and fades. For both, `Init` sizes the label to its text, and `Show` then works
 * out the final place and starts the tweens, so `Init` has to come first. The bubble lives until
 * its close button is pressed or its anchor goes, while the pill destroys itself when its sequence
 * ends.
 */
#include "game/ui/tooltips/tooltips.h"

#include <algorithm>

#include "engine/core/unicode.h"
#include "game/frame/entry.h"
#include "game/ui/kit/kit.h"
#include "platform/device.h"
#include "platform/services.h"

namespace keeneye {
namespace {

constexpr std::size_t kWrapFrom = 36;  // Characters.
constexpr float kWrappedWidth = 560;
constexpr Vec2 kBubbleMargin{110, 64};
constexpr float kLinkHeight = 48;
constexpr float kAnchorGap = 36, kScreenMargin = 36;
/// The tail points at the anchor. It reaches over the bubble's rim, and it keeps clear of the round corners.
constexpr Vec2 kTailSize{60, 44};
constexpr float kTailOverlap = 4, kTailClearance = 66;
constexpr float kCloseSize = 60;
constexpr Seconds kGrowTime{0.25}, kSlideTime{0.15};

constexpr float kWidestPill = 0.8f;  // Of the screen.
constexpr Vec2 kPillPadding{44, 24};
constexpr double kFadeShare = 0.2;  // Of a rising tooltip's life, at each end.

/// Sizes a label to its text, which wraps at `width`.
void FitLabel(Label& label, float width) {
    // The width has to be in place before the text is measured. A width of 0 is passed for text
    // that should stay on one line.
    label.Root().Size = {width, 0};
    label.Root().Size = label.PreferredSize();
}

}  // namespace

void UITooltip::Build() {
    // The panel has no size yet: `Show` sets it once the text, and perhaps a link, has been
    // measured.
    _bubble = kit::Panel(Root(), "bubble", kit::Cream, {}, {}, 36).Root();
    _bubble->AddComponent<Shape>(kit::Cream.Lip, 36.f, 4.f);
    _bubble->AddComponent<PointerTarget>();
    _mainText =
        kit::Text(*_bubble, "text", At(anchor::Top, 0, -kBubbleMargin.y / 2).Pivoted(anchor::Top), {}, kit::Body(36));
    kit::IconButton(*_bubble, "close", kit::Red, At(anchor::TopRight, -8, -4), kCloseSize, "icon_close")
        .Initialize([this] { Close(); });
}

void UITooltip::Init(const std::string& text, const Node& anchor, Action callback) {
    _anchor = anchor;
    _callback = std::move(callback);
    _mainText->SetText(text);
    // Counts decoded characters, not bytes, so text in other scripts does not wrap too early: 35
    // characters stay on one line, 36 wrap at 560.
    FitLabel(_mainText->Text(), unicode::Decode(text).size() < kWrapFrom ? 0 : kWrappedWidth);
}

// `Show` makes room for this line only if it exists by then.
void UITooltip::SetLink(const std::string& address) {
    _linkText =
        kit::Text(*_bubble, "link", At(anchor::Bottom, 0, kLinkHeight), {}, kit::Ink(30).Colored(kit::Blue.Bottom));
    _linkText->SetText(address);
    FitLabel(_linkText->Text(), 0);
    // The address is captured by value, since the button outlives this call.
    _linkText->Root().AddComponent<SimpleButton>().Initialize([address] { Entry::Services().device.OpenUrl(address); });
}

void UITooltip::Show() {
    Vec2 size = _mainText->Root().Size;
    // A text of 400 by 50 with a link 500 wide needs 500 by 98, which the margin makes a bubble of
    // 610 by 162.
    if (_linkText) size = {std::max(size.x, _linkText->Root().Size.x), size.y + kLinkHeight};
    _bubble->Size = size + kBubbleMargin;

    // Above what it points at, or below it where there is no room, and then slid in from the sides.
    const Rect target = _anchor->WorldRect();
    // The farthest the bubble's centre may go from the middle. It is mirrored for the left side,
    // so the parent has to be centred on the world's origin. With a right edge at 960 and a bubble
    // 510 wide, reach.x is 960 - 255 - 36 = 669.
    const Vec2 reach = Root().Parent()->WorldRect().Max - _bubble->Size / 2.f - kScreenMargin;
    const float offset = _bubble->Size.y / 2 + kAnchorGap;
    const bool above = target.Max.y + offset < reach.y;
    Root().SetWorldPosition({target.Center().x, above ? target.Max.y + offset : target.Min.y - offset});
    // Over an anchor at 800 with a reach of 669 this is -131. Nested min and max, unlike
    // `std::clamp`, still give a defined result when the bubble is wider than the screen and the
    // reach is negative.
    const float slide = std::max(-reach.x, std::min(Root().Position.x, reach.x)) - Root().Position.x;
    tween::MoveX(Root(), Root().Position.x + slide, kSlideTime);

    // On top it stays clear of the close button too.
    const float tailReach = std::max(0.f, _bubble->Size.x / 2 - kTailClearance);
    // Moves against the slide to keep pointing at the anchor: a slide of -131 puts the tail at
    // 131. A bubble 510 wide allows 189 to either side, but only 129 to the right when the tail is
    // on top.
    const float tailX = std::clamp(-slide, -tailReach, std::max(0.f, tailReach - (above ? 0 : kCloseSize)));
    _bubble->Add<Image>("tail",
                        above ? At(anchor::Bottom, tailX, kTailOverlap).Pivoted(anchor::Top)
                              : At(anchor::Top, tailX, -kTailOverlap).Pivoted(anchor::Bottom),
                        kTailSize, kit::SpriteOf(above ? "tooltip_tail" : "tooltip_tail_up"));
    _bubble->Scale = Vec2(0);
    tween::Scale(*_bubble, 1, kGrowTime).SetEase(Ease::OutBack);
}

void UITooltip::Update() {
    // An anchor that is destroyed or hidden closes the bubble just as the button does, callback
    // included.
    if (!_anchor || !_anchor->IsActiveInHierarchy()) Close();
}

void UITooltip::Close() {
    Root().Destroy();
    if (_callback) _callback();
}

void RisingTooltip::Build() {
    // The manager builds a pill when it is requested, which may be well before its turn to show.
    Root().Alpha = 0;
    Root().AddComponent<Shape>(kit::Night.Lip.WithAlpha(0.9f), 44.f);
    Root().AddComponent<Shape>(kit::Violet.Top, 44.f, 4.f);
    Root().AddComponent<LayoutGroup>(LayoutGroup::Rules{.Spacing = {16, 0}, .Padding = kPillPadding, .FitSize = true});
}

void RisingTooltip::Show() {
    // Comes before the tweens, because it sets both the position they start from and the distance
    // to rise.
    if (_over && _over->IsActiveInHierarchy()) PlaceAbove(*_over);
    // A life of 3 seconds fades in over the first 0.6 and out from 2.4 to the end, rising
    // throughout.
    const Seconds fade = _lifeTime * kFadeShare;
    tween::Sequence(Root())
        .Append(tween::MoveY(Root(), Root().Position.y + _rise, _lifeTime).SetEase(Ease::Linear))
        .Join(tween::Scale(Root(), 1, fade))
        .Join(tween::Fade(Root(), 1, fade))
        .Insert(_lifeTime - fade, tween::Fade(Root(), 0, fade))
        .OnComplete([this] { Root().Destroy(); });
}

void RisingTooltip::PlaceAbove(const Node& over) {
    constexpr float kGap = 12;
    const Label* text = Root().GetInChildren<Label>();
    // Half the pill, worked out from the label and the padding on each side: a label of 300 by 50
    // gives 194 by 49. An icon is not counted.
    const Vec2 half = (text ? text->Root().Size : Vec2(0)) / 2.f + kPillPadding;
    const Rect target = over.WorldRect();
    const Rect screen = Ref(Root().Parent())->WorldRect().Grown(-kScreenMargin);
    const float x = std::clamp(target.Center().x, screen.Min.x + half.x, screen.Max.x - half.x);
    const float y = std::clamp(target.Max.y + kGap + half.y, screen.Min.y + half.y, screen.Max.y - half.y);
    Root().SetWorldPosition({x, y});
    // With the inset top edge at 504, a half height of 49 and a start at 300, the pill rises 155
    // instead of 250.
    _rise = std::clamp(screen.Max.y - half.y - y, 0.f, DISTANCE);
}

void UIFloatingTooltip::Init(const std::string& text, Seconds duration) {
    _lifeTime = duration;
    auto& label = kit::Text(Root(), "text", {}, {}, kit::Light(44).Wrapped());
    label.SetText(text);
    // The padding comes off the widest pill: a parent 1000 wide leaves 800 - 88 = 712 for the
    // text.
    FitLabel(label.Text(), Root().Parent()->LocalRect().Size().x * kWidestPill - 2 * kPillPadding.x);
}

void UICashIncomeTooltip::Init(const std::string& value, SpritePtr sprite, Seconds duration) {
    _lifeTime = duration;
    // Starts from nothing, so that the scale tween in `Show` makes it grow.
    Root().Scale = Vec2(0);
    auto& label = kit::Text(Root(), "value", {}, {}, kit::Light(52));
    label.SetText(value);
    FitLabel(label.Text(), 0);
    if (sprite) kit::Icon(Root(), "", {}, 72).Sprite = std::move(sprite);
}

}  // namespace keeneye

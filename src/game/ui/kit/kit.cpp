/*
 * Builds the interface's pieces by nesting nodes under a parent and attaching components to them.
 * Larger pieces are made of smaller ones: plates come from `Panel`, pictures from `Icon` and
 * captions from `Text`. The child names "caption" and "icon" tie the builders to `Caption`,
 * `IconOf` and `Recolor`, which find the parts by name later, so a renamed child is lost to them.
 * Nothing is stored here; the references lead into the parent's tree.
 */
#include "game/ui/kit/kit.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "game/frame/entry.h"
#include "game/frame/resource_manager.h"
#include "game/ui/sorting_orders.h"

namespace keeneye::kit {
namespace {

constexpr Color kDim = Night.Lip.WithAlpha(0.72f);
constexpr Color kHollow = Color::Hex(0xF1D9AC);
constexpr float kFieldRadius = 26;

/// Lets a card spring up each time that it appears.
class PopIn final : public Component {
protected:
    void OnEnable() override {
        constexpr float kStartScale = 0.85f;
        // A spring still running from the last showing has to stop first, or it would pull against
        // the new start scale. `OutBack` carries the card slightly past full size before it
        // settles at 1.
        _spring.Kill();
        Root().Scale = Vec2(kStartScale);
        _spring = tween::Scale(Root(), 1, 0.22s).SetEase(Ease::OutBack).InRealTime();
    }

private:
    Tween _spring;
};

/// Keeps a button's icon and caption together in its middle, however long the caption is.
class CenteredPair final : public Component {
public:
    CenteredPair(Node& icon, Label& caption) : _icon(icon), _caption(caption) {}

protected:
    // Places both parts each frame, so a new text, language or icon state needs no call. With an
    // icon 60 wide and a text of 100, `icon` is 74: the icon goes to (60 - 74 - 100) / 2 = -57 and
    // the caption to 37. The pair then reaches from -87 to 87, with the gap of 14 between. A
    // hidden icon counts as 0, which puts the caption at the centre.
    void LateUpdate() override {
        constexpr float kGap = 14;
        const float text = _caption->Layout().Extent.x;
        const float icon = _icon->IsActiveSelf() ? _icon->Size.x + (text > 0 ? kGap : 0) : 0;
        _icon->Position.x = (_icon->Size.x - icon - text) / 2;
        _caption->Root().Position.x = icon / 2;
    }

private:
    Ref<Node> _icon;
    Ref<Label> _caption;
};

Node& FieldFace(Node& parent, std::string name, const Place& place, Vec2 size) {
    Node& field = parent.Add<Shape>(std::move(name), place, size, kWhite, kFieldRadius);
    field.AddComponent<Shape>(Cream.Lip, kFieldRadius, 4.f);
    return field;
}

}  // namespace

Shape& Backdrop(Node& parent) {
    auto& backdrop = parent.Add<Shape>("backdrop", Stretch(), {}, RoundedStyle{0, Night.Top, Night.Bottom});
    backdrop.Root().AddComponent<PointerTarget>();
    return backdrop;
}

Shape& Dim(Node& parent) {
    auto& dim = parent.Add<Shape>("dim", Stretch(), {}, kDim);
    dim.Root().AddComponent<PointerTarget>();
    return dim;
}

Node& Card(Node& popup, Vec2 size) {
    // The dim goes in before the card, and on the popup rather than in the card, so it lies
    // beneath and does not scale with the pop.
    Dim(popup);
    // A little low, to leave room for the ribbon.
    Node& card = Panel(popup, "card", Cream, At(0, -16), size);
    card.AddComponent<PopIn>();
    return card;
}

Plate& Panel(Node& parent, std::string name, const Palette& palette, const Place& place, Vec2 size,
             std::optional<float> radius) {
    return parent.Add<Plate>(std::move(name), place, size, palette, radius);
}

Shape& Well(Node& parent, std::string name, const Place& place, Vec2 size) {
    return parent.Add<Shape>(std::move(name), place, size, kHollow, 32.f);
}

Image& Rays(Node& parent, const Place& place, float size, Color tint) {
    Image& rays = Icon(parent, "rays", place, size);
    rays.Tint = tint;
    // One whole turn at an even speed ends where it began, so the loop shows no seam. That is 12
    // degrees a second.
    tween::Rotate(rays, -360, 30s).SetEase(Ease::Linear).SetLoops(kForever);
    return rays;
}

Image& Hourglass(Node& parent, const Place& place, float size) {
    constexpr Seconds kTurn = 0.4s, kRunning = 0.6s;
    Image& glass = Icon(parent, "hourglass", place, size);
    glass.Root().Name = "sending";
    Node& node = glass.Root();
    // Two half turns, each followed by a rest, make a round of 2 seconds. The angles are absolute,
    // so the rotation is put back from -360 to 0, which looks the same; otherwise the next turn to
    // -180 would run backwards.
    tween::Sequence(node)
        .Append(tween::Rotate(node, -180, kTurn).SetEase(Ease::InOutQuad))
        .AppendInterval(kRunning)
        .Append(tween::Rotate(node, -360, kTurn).SetEase(Ease::InOutQuad))
        .AppendInterval(kRunning)
        .AppendCallback([&node] { node.Rotation = 0; })
        .SetLoops(kForever);
    return glass;
}

LocalizedText& Text(Node& parent, std::string name, const Place& place, Vec2 size, const TextStyle& style,
                    std::string_view key) {
    auto& label = parent.Add<Label>(std::move(name), place, size, style.Format);
    label.Tint = style.Fill;
    label.Outline = style.Outline;
    // The typeface is set wide only in its largest sizes.
    constexpr float kTightenFrom = 90;
    // Below size 90 the label keeps the spacing of its format, so a ribbon's title at 56 is not
    // tightened.
    auto& text = label.Root().AddComponent<LocalizedText>(style.Case, style.Format.Size >= kTightenFrom);
    text.SetLocalizationKey(key);
    return text;
}

LocalizedText& Ribbon(Node& card, std::string_view key, const Palette& palette) {
    // A card 800 wide gets a ribbon of 528. One of 600 would get 396 and is raised to 420, while
    // very wide cards stop at 700.
    const float width = std::clamp(card.Size.x * 0.66f, 420.f, 700.f);
    Node& ribbon = Panel(card, "ribbon", palette, At(anchor::Top, 0, -4), {width, 104});
    return Text(ribbon, "title", Stretch(32, 0, 32, 0), {}, On(palette, 56), key);
}

SpritePtr SpriteOf(std::string_view id) {
    return Entry::Resources().GetResource<Sprite>(std::string(id));
}

Image& Icon(Node& parent, std::string_view spriteId, const Place& place, float size) {
    const bool named = !spriteId.empty();
    auto& icon = parent.Add<Image>(std::string(named ? spriteId : "icon"), place, Vec2(size),
                                   named ? SpriteOf(spriteId) : nullptr);
    icon.PreserveAspect = true;
    return icon;
}

LocalizedText& Counter(Node& parent, std::string name, std::string_view spriteId, const Place& place, float width) {
    Node& pill = parent.Add<Shape>(std::move(name), place, {width, 64}, Night.Bottom.WithAlpha(0.66f), kRound);
    // The icon is taller than the pill, 84 against 64, and sits 2 above its middle, so it stands
    // out by 12 at the top and 8 at the bottom.
    Icon(pill, spriteId, At(anchor::Left, 12, 2), 84);
    return Text(pill, "value", Stretch(62, 0, 24, 0), {}, Light(42));
}

UIProgressBar& ProgressBar(Node& parent, const Place& place, float width, const Palette& palette,
                           ProgressBarType type) {
    Node& bar = parent.Add<Shape>("progress_bar", place, {width, 58}, Cream.Lip, kRound);
    auto& fill = bar.Add<Shape>("fill", Stretch(5), {}, RoundedStyle{kRound, palette.Top, palette.Bottom});
    auto& text = Text(bar, "text", Stretch(24, 0, 24, 0), {}, Light(36, Yellow.Text));
    return bar.AddComponent<UIProgressBar>(fill, text, type);
}

Node& ButtonFace(Node& parent, std::string name, const Palette& palette, const Place& place, Vec2 size,
                 std::string_view key, std::string_view spriteId) {
    Node& face = Panel(parent, std::move(name), palette, place, size);
    // For a button of 300 by 100 with an icon, the icon is 62, the caption's box 300 - 62 - 45 =
    // 193 wide and the text size 45. Without an icon the box is 255 wide. Text size stops at 60,
    // however tall the button.
    const float iconSize = spriteId.empty() ? 0 : size.y * 0.62f;
    const Vec2 captionSize{size.x - iconSize - size.y * 0.45f, size.y};
    auto& caption = Text(face, "caption", {}, captionSize, On(palette, std::min(size.y * 0.45f, 60.f)), key);
    if (!spriteId.empty()) {
        Node& icon = Icon(face, spriteId, {}, iconSize);
        // `Icon` names the node after its sprite, so it is renamed for `IconOf` to find it
        // whichever sprite it shows.
        icon.Name = "icon";
        face.AddComponent<CenteredPair>(icon, caption.Text());
    }
    return face;
}

Node& IconFace(Node& parent, std::string name, const Palette& palette, const Place& place, float size,
               std::string_view spriteId) {
    Node& face = Panel(parent, std::move(name), palette, place, Vec2(size));
    Icon(face, spriteId, {}, size * 0.64f).Root().Name = "icon";
    return face;
}

SimpleButton& CloseButton(Node& card) {
    auto& button = IconButton(card, "close", Red, At(anchor::TopRight, -24, -12), 92, "icon_close");
    // Replaces the radius that the plate would work out for itself, which at this size is about
    // 33.
    button.Root().Get<Plate>()->Radius = 42;
    return button;
}

SimpleButton& Tile(Node& parent, std::string name, const Place& place, std::string_view spriteId,
                   std::string_view key) {
    auto& tile = IconButton(parent, std::move(name), Cream, place, 132, spriteId);
    tile.Root().Get<Plate>()->Radius = 34;
    // The icon is about 84 high, so raising it by 14 puts its lower edge near -28, where the
    // caption's box begins.
    IconOf(tile).Root().Position.y = 14;
    // Inside the plate, with room for the outline: a long word shrinks rather than stick out.
    Text(tile, "caption", At(0, -48), {120, 40}, Light(30, kInk), key);
    return tile;
}

LocalizedText& Caption(const Node& button) {
    return *Ref(Ref(button.Find("caption"))->Get<LocalizedText>());
}

Image& IconOf(const Node& button) {
    return *Ref(Ref(button.Find("icon"))->Get<Image>());
}

void Recolor(const Node& button, const Palette& palette) {
    Ref(button.Get<Plate>())->Colors = palette;
    // A face from `IconFace` has no caption, so there only the plate changes.
    if (!button.Find("caption")) return;
    Label& caption = Caption(button).Text();
    caption.Tint = palette.Text;
    // The outline has to follow the palette too: white text is edged with the lip colour, and
    // other text has no outline. The caption keeps its size.
    caption.Outline = On(palette, caption.Format.Size).Outline;
}

InputField& Input(Node& parent, std::string name, const Place& place, Vec2 size, std::string_view placeholderKey,
                  bool multiline) {
    const TextFormat format{multiline ? 34.f : 40.f, FontWeight::Bold, multiline ? anchor::TopLeft : anchor::Left,
                            multiline};
    auto& field = FieldFace(parent, std::move(name), place, size).AddComponent<InputField>(format, kInk);
    // The placeholder has a `LocalizedText` of its own, so a bound key follows the language apart
    // from what the player types.
    field.Placeholder()
        .Root()
        .AddComponent<LocalizedText>(LocalizedTextType::None, false)
        .SetLocalizationKey(placeholderKey);
    return field;
}

Dropdown& Choice(Node& parent, std::string name, const Place& place, Vec2 size, int columns) {
    Node& face = FieldFace(parent, std::move(name), place, size);
    Image& arrow = Icon(face, "icon_arrow", At(anchor::Right, -size.y / 2, 0), size.y * 0.5f);
    arrow.Tint = kSoftInk;
    arrow.Root().Rotation = -90;
    return face.AddComponent<Dropdown>(Dropdown::Look{Ink(38).Aligned(anchor::Left).Format, kInk, Cream.Top, Cream.Lip,
                                                      Yellow.Top, columns, sorting::kDropdownList});
}

Tween Pulse(Node& node, Action onPeak, float scale, Seconds eachWay) {
    return tween::Sequence(node)
        .Append(tween::Scale(node, scale, eachWay))
        .AppendCallback(std::move(onPeak))
        .Append(tween::Scale(node, 1, eachWay));
}

}  // namespace keeneye::kit

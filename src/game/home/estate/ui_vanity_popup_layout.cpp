/*
 * Lays out the card of the upgrade popup and keeps the nodes that change in members. A well in the
 * middle previews the item, and the space below holds either the upgrade column, with a condition
 * row over the buy button, or the line about the best grade. All four arrows are built, one at
 * each side of the card. Nothing is chosen or filled in here: the name, level, price and counts
 * are left for later code to set.
 */
#include "game/home/estate/ui_vanity_popup.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

constexpr Vec2 kCardSize{600, 560};
/// Light enough to see the item that the popup is about.
constexpr float kDimAlpha = 0.3f;

/// A square on its corner, half of it behind the card.
Directions Arrow(Node& card, std::string name, VanityDirection direction, Vec2 side, Color color) {
    // Turned by 45 degrees, a side of 64 gives a diagonal of about 90, so the tip reaches some 45
    // units past the card's edge.
    Node& arrow = card.Add<Shape>(std::move(name), At(side, 0, 0), Vec2(64), color, 10.f);
    arrow.Rotation = 45;
    return {arrow, direction};
}

}  // namespace

void UIVanityPopup::Build() {
    auto& card = kit::Card(Root(), kCardSize);
    _popupTransform = card;
    Root().Find("dim")->Get<Shape>()->Tint.a = kDimAlpha;
    // The left and right arrows meet the card at half its height, so they take the colour halfway
    // between the two ends of the cream gradient.
    const Color middle = Lerp(kit::Cream.Top, kit::Cream.Bottom, 0.5f);
    _directions = {Arrow(card, "arrow_left", VanityDirection::Left, anchor::Left, middle),
                   Arrow(card, "arrow_up", VanityDirection::Up, anchor::Top, kit::Cream.Top),
                   Arrow(card, "arrow_right", VanityDirection::Right, anchor::Right, middle),
                   Arrow(card, "arrow_down", VanityDirection::Down, anchor::Bottom, kit::Cream.Bottom)};
    _vanityName = kit::Text(card, "name", At(-16, 226), {480, 64}, kit::Ink(46));
    _closeButton = kit::CloseButton(card);

    Node& well = kit::Well(card, "preview", At(0, 66), {520, 244});
    kit::Rays(well, {}, 240, kWhite.WithAlpha(0.8f));
    _vanityIcon = kit::Icon(well, "", At(0, 8), 0);
    // The icon is made with size 0 because its box is not square; the real size is set here.
    _vanityIcon->Root().Size = {380, 196};
    Node& level = kit::Panel(well, "level", kit::Violet, At(anchor::Bottom, 0, 0), {240, 54});
    _upgradeLevel = kit::Text(level, "text", Stretch(14, 0, 14, 0), {}, kit::On(kit::Violet, 32));

    // This text and the upgrade column overlap: it spans -251 to -121 in height, the column -258
    // to -98. Only one of them can be shown at a time.
    _maxUpgradeText = kit::Text(card, "maximum", At(0, -186), {500, 130},
                                kit::Ink(46).Wrapped().Colored(kit::Green.Lip), "estate_best_grade")
                          .Root();
    // The row of 46, the gap of 8 and the button of 100 come to 154, which fits the height of 160.
    _upgradeTransform = card.Add<LayoutGroup>("upgrade", At(0, -178), {520, 160}, Column(8, anchor::Center)).Root();
    _secondCondition = _upgradeTransform->AddChild("condition", {}, {520, 46});
    kit::Icon(*_secondCondition, "hammer", At(-190, 0), 42);
    _secondConditionTitle = kit::Text(*_secondCondition, "title", At(-20, 0), {270, 46}, kit::Ink(34));
    _secondConditionCurrentCount = kit::Text(*_secondCondition, "current", At(142, 0), {36, 46}, kit::Ink(36));
    kit::Text(*_secondCondition, "slash", At(166, 0), {24, 46}, kit::Ink(36)).SetText("/");
    _secondConditionMaxCount = kit::Text(*_secondCondition, "needed", At(190, 0), {36, 46}, kit::Ink(36));
    _buyButton = kit::Button(*_upgradeTransform, "buy", kit::Green, {}, {320, 100}, {}, "star");
    _starsCount = kit::Caption(*_buyButton);
}

}  // namespace keeneye

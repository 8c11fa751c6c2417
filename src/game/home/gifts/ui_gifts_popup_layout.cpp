/*
 * Lays out the gifts popup and its present tiles. The popup's card holds a row of booths, each
 * with a stage for the girl above a sideways scrolling shelf, and BuildBooth returns the nodes
 * that Fill later needs. A tile stacks its four possible states in one spot and leaves the choice
 * to the element's Refresh.
 */
#include "engine/core/format.h"
#include "engine/widgets/scroll_view.h"
#include "game/home/gifts/ui_gifts_popup.h"
#include "game/home/gifts/ui_gifts_popup_element.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

constexpr Vec2 kBoothSize{700, 790}, kStageSize{700, 460};
// One backdrop per booth, picked by its place, so a higher GIRLS_LIMIT needs more entries here.
constexpr std::array<RoundedStyle, UIGiftsPopup::GIRLS_LIMIT> kStageColors{{
    {32, Color::Hex(0xFFD9E4), Color::Hex(0xFF9DBB)},
    {32, Color::Hex(0xCDEBFF), Color::Hex(0x86C8FA)},
}};

}  // namespace

void UIGiftsPopup::Build() {
    auto& card = kit::Card(Root(), {1520, 900});
    kit::Ribbon(card, "gifts_label");
    _closeButton = kit::CloseButton(card);
    // Two booths of 700 and the gap of 36 take 1436 of the card's 1520.
    Node& booths = card.Add<LayoutGroup>("booths", At(0, -26), {}, Row(36));
    for (std::size_t place = 0; place < GIRLS_LIMIT; ++place) _booths[place] = BuildBooth(booths, place);
}

UIGiftsPopup::Booth UIGiftsPopup::BuildBooth(Node& parent, std::size_t place) {
    Node& panel = kit::Well(parent, Format("booth_{0}", place), {}, kBoothSize);

    // She is shown from the knees up, which leaves her large enough to see what she wears.
    Node& stage =
        panel.Add<Shape>("stage", At(anchor::Top, 0, 0).Pivoted(anchor::Top), kStageSize, kStageColors[place]);
    // The girl's anchor lies 150 below the stage's lower edge, and clipping cuts off what hangs
    // over.
    stage.Clips = true;
    kit::Rays(stage, At(0, -10), 700, kWhite.WithAlpha(0.6f));
    Node& girl = stage.AddChild("girl_anchor", At(anchor::Bottom, 0, -150));
    girl.Scale = Vec2(0.86f);

    Node& nameplate = kit::Panel(stage, "nameplate", kit::Violet, At(anchor::BottomLeft, 124, 58), {208, 64});
    auto& name = kit::Text(nameplate, "name", Stretch(16, 0, 16, 0), {}, kit::On(kit::Violet, 38));

    // The shelf takes the 330 that the stage leaves of the booth's height. Three tiles of 210, two
    // gaps of 16 and 19 at either end make exactly 700, so scrolling starts with the fourth
    // present.
    auto& shelf = panel.Add<ScrollView>("shelf", At(anchor::Bottom, 0, 0).Pivoted(anchor::Bottom),
                                        {kBoothSize.x, kBoothSize.y - kStageSize.y}, ScrollView::Axis::Horizontal,
                                        LayoutGroup::Rules{.Spacing = {16, 0}, .Padding = {19, 0}});
    shelf.Content().Position.y = 4;
    return {panel, girl, shelf.Content(), name};
}

void UIGiftsPopupElement::Build() {
    // The button, the check mark, the lock and the hourglass all share this place, and Refresh
    // keeps exactly one of them active.
    constexpr Place kFoot = At(anchor::Bottom, 0, 58);
    constexpr Vec2 kFootSize{178, 74};

    Root().AddComponent<kit::Plate>(kit::Cream, 28.f);
    _icon = kit::Icon(Root(), {}, At(0, 48), 164);
    _icon->Root().Name = "picture";
    _button = kit::Button(Root(), "buy", kit::Yellow, kFoot, kFootSize, {}, "coin");
    // A rim, or the gold coin would melt into the yellow plate.
    kit::IconOf(*_button).Root().AddComponent<Shape>(kit::Yellow.Lip, kRound, 3.f);
    // The price is the buy button's own caption, so it disappears together with the button.
    _price = kit::Caption(*_button);
    _price->Text().Format.Size = 40;

    _bought =
        Root()
            .Add<Shape>("bought", kFoot, Vec2(kFootSize.y), RoundedStyle{kRound, kit::Green.Top, kit::Green.Bottom})
            .Root();
    kit::Icon(*_bought, "icon_check", {}, 44);
    _loackedState = kit::Panel(Root(), "locked", kit::Grey, kFoot, kFootSize).Root();
    kit::Icon(*_loackedState, "lock", {}, 56);

    // Yellow like the buy button, so the plate keeps its colour while the purchase is on its way.
    _sendingState = kit::Panel(Root(), "sending", kit::Yellow, kFoot, kFootSize).Root();
    kit::Hourglass(*_sendingState, {}, 56);
}

}  // namespace keeneye

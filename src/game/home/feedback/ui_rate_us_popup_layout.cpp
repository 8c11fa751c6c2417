/*
 * Lays out the rating popup: three pages stretched over one card, with the title and both buttons
 * placed on the card itself so that they stay while pages change. Each page is registered under
 * its state, which is how SetState finds it.
 */
#include "engine/widgets/input_field.h"
#include "game/home/feedback/thanks_panel.h"
#include "game/home/feedback/ui_rate_us_popup.h"
#include "game/home/feedback/ui_star_item.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

constexpr int kStars = 5;

std::vector<Ref<UIStarItem>> StarRow(Node& panel, const Place& place, float size) {
    Node& row = panel.Add<LayoutGroup>("stars", place, {}, Row(size / 8));
    std::vector<Ref<UIStarItem>> stars;
    // Names count from 1 but the vector from 0, so star_4 is stars[3] and gives a rating of 4.
    for (int i = 1; i <= kStars; ++i)
        stars.emplace_back(row.Add<UIStarItem>("star_" + std::to_string(i), {}, Vec2(size)));
    return stars;
}

}  // namespace

void UIRateUsPopup::Build() {
    Node& card = kit::Card(Root(), {1040, 800});

    Node& rate = card.AddChild("rate", Stretch());
    kit::Rays(rate, At(0, 170), 400);
    kit::Icon(rate, "rating_face", At(0, 170), 230);
    kit::Text(rate, "question", At(0, -16), {900, 84}, kit::Ink(56), "rate_question");
    Node& well = kit::Well(rate, "well", At(0, -176), {920, 200});
    _panels.push_back({RateState::rate, rate, StarRow(well, {}, 150)});
    kit::Text(rate, "hint", At(0, -330), {900, 56}, kit::Body(38).Colored(kit::kSoftInk), "rate_hint");

    Node& comment = card.AddChild("comment", Stretch());
    _panels.push_back({RateState::feedback, comment, StarRow(comment, At(0, 260), 104)});
    kit::Text(comment, "question", At(0, 156), {900, 70}, kit::Ink(48), "rate_comment_question");
    _input = kit::Input(comment, "message", At(0, -48), {900, 300}, "feedback_placeholder", true);

    // The thanks page has no stars, and the loops over star rows pass it by.
    _panels.push_back({RateState::thx, BuildThanksPanel(card, "rate_thanks"), {}});

    kit::Ribbon(card, "rate_title");
    _closeButton = kit::CloseButton(card);
    _confirmButton = kit::Button(card, "confirm", kit::Green, At(0, -290), {420, 116}, "ok_label");
    // RefreshConfirmButton turns the disabled button grey itself, so dimming would come on top of
    // that.
    _confirmButton->DimsWhenDisabled = false;
}

}  // namespace keeneye

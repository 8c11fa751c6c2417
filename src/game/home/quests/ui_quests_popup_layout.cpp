/*
 * Builds the nodes of the quests popup, its day tiles and its goal rows, and keeps the references
 * that their other methods work with. Tiles and rows make one panel for each state up front, with
 * texts left empty until Init. What only a claim needs starts hidden.
 */
#include "engine/widgets/scroll_view.h"
#include "game/home/quests/ui_quest_day_element.h"
#include "game/home/quests/ui_quest_element.h"
#include "game/home/quests/ui_quest_reward.h"
#include "game/home/quests/ui_quests_popup.h"
#include "game/tutorial/guided_screens.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

constexpr float kCalendarX = -316, kGoalsX = 486;
constexpr Vec2 kCalendarSize{940, 690};
constexpr kit::Palette kDoneRow{Color::Hex(0xEDFBD9), Color::Hex(0xD3F1B0), Color::Hex(0x9CCB72), kit::kInk, false};
constexpr kit::Palette kOpenRow{kWhite, kit::Cream.Top, kit::Cream.Lip, kit::kInk, false};

}  // namespace

void UIQuestsPopup::Build() {
    auto& card = kit::Card(Root(), {1650, 900});
    kit::Ribbon(card, "quests_title");
    _cancelButton = kit::CloseButton(card);

    Node& calendar = kit::Well(card, "calendar", At(kCalendarX, 32), kCalendarSize);
    // Six tiles to a line take 6 * 138 + 5 * 12 = 888 of the 940 available.
    _scrollRect = calendar.Add<ScrollView>("days", Stretch(), {}, ScrollView::Axis::Vertical,
                                           LayoutGroup::Rules{.PerLine = 6, .Spacing = {12, 22}, .Padding = {0, 36}});
    // Moved 30 to the right and 60 narrower than the calendar, so the right ends meet and the left
    // has room for the icon.
    _daysProgress = kit::ProgressBar(card, At(kCalendarX + 30, -376), kCalendarSize.x - 60, kit::Green);
    _daysProgress->Root().Name = "days_progress";
    kit::Icon(card, "calendar", At(kCalendarX - kCalendarSize.x / 2 + 46, -374), 96).Root().Name = "days_icon";

    kit::Text(card, "today", At(kGoalsX - 126, 338), {344, 64}, kit::Ink(44).Aligned(anchor::Left), "quests_today");
    _timer = kit::Counter(card, "timer", "stopwatch", At(kGoalsX + 188, 338), 224);
    _timer->Text().Format.Size = 34;
    // Keeps the content node, not the view, because OnInit adds the rows there.
    _questElementTransform =
        card.Add<ScrollView>("goals", At(kGoalsX, 22), {UIQuestElement::kSize.x + 24, 544}, ScrollView::Axis::Vertical,
                             LayoutGroup::Rules{.PerLine = 1, .Spacing = {0, 24}, .Padding = {0, 20}})
            .Content();
    _playButton = kit::Button(card, "play", kit::Green, At(kGoalsX, -338), {440, 124}, "main_play", "icon_play");

    // Beside the ribbon on the right, where the screen behind has no counter that it could be taken for.
    _balance = kit::Counter(card, "balance", "coin", At(anchor::TopRight, -270, 0), 260);
    // The box around the balance text: fading or hiding it takes the coin, the text and the
    // hourglass along.
    _coinsTab = _balance->Root().Parent();
    _coinsTab->Get<Shape>()->Tint = kit::Violet.Lip;
    _coinsTab->SetActive(false);
    // The coin icon of this counter, which the claim hands to the coin flight.
    _coinImage = _coinsTab->Find("coin");
    _sendingSign = kit::Hourglass(*_coinsTab, At(anchor::Right, -34, 0), 52).Root();
    _sendingSign->SetActive(false);

    // Has to follow the goals list, which it finds by name.
    guide::QuestsPopup(*card.Find("goals"), calendar, *_cancelButton);
}

void UIQuestDayElement::Build() {
    const auto addPanel = [this](std::string name, QuestStatus status, const kit::Palette& palette) -> Node& {
        Node& panel = kit::Panel(Root(), std::move(name), palette, Stretch(), {}, 26);
        auto& day = kit::Text(panel, "day", At(0, 53), {124, 40}, kit::On(palette, 29));
        kit::Icon(panel, "coin", At(0, 0), 66);
        auto& reward = kit::Text(panel, "reward", At(0, -54), {124, 44}, kit::On(palette, 36));
        // The status stored here is what ShowPanel and the claim's stamp search by.
        _panels.push_back({panel, status, day, reward});
        return panel;
    };
    addPanel("future", QuestStatus::Future, kit::Cream);
    addPanel("current", QuestStatus::Current, kit::Violet);

    Node& completed = addPanel("completed", QuestStatus::Completed, kit::Green);
    // The stamp takes the middle of the tile, where the coin would be.
    completed.Find("coin")->SetActive(false);
    Node& stamp = completed.Add<Shape>("stamp", {}, Vec2(62), kWhite, kRound);
    // Tinted in the panel's own green, to stand out on the white disc.
    kit::Icon(stamp, "icon_check", {}, 38).Tint = kit::Green.Bottom;
}

void UIQuestElement::Build() {
    const auto addPanel = [this](std::string name, QuestElementPanelType type, const kit::Palette& palette) {
        // The icon is 152 - 36 = 116 wide, and 20 more is the gap before the bar.
        constexpr float kMargin = 18, kIconWidth = kSize.y - 2 * kMargin + 20;
        Node& panel = kit::Panel(Root(), std::move(name), palette, Stretch(), {}, 30);
        auto& goal = panel.Add<UIQuestReward>("goal", {}, kSize - 2 * kMargin, UIQuestReward::Look::Wide);
        // The text starts at 18 + 136 + 6 = 160, right of the icon, and its inset of 84 keeps it
        // clear of the bar.
        auto& text = kit::Text(panel, "description", Stretch(kMargin + kIconWidth + 6, 14, kMargin, 84), {},
                               kit::Ink(38).Aligned(anchor::Left));
        _panels.push_back({type, panel, goal, text});
    };
    addPanel("open", QuestElementPanelType::Inprogress, kOpenRow);
    addPanel("done", QuestElementPanelType::Completed, kDoneRow);
}

}  // namespace keeneye

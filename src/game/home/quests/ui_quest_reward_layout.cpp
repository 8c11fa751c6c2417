/*
 * Builds the two panels of a goal element, in progress and completed, in the badge or the wide
 * look. The parts that a look leaves out stay null, which is how Refresh knows to skip them.
 */
#include "game/home/quests/ui_quest_reward.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

// The counts are aligned towards the slash, so that numbers of different lengths stay close to it.
void FillBadge(QuestRewardPanel& panel, const kit::Palette& palette) {
    panel.icon = kit::Icon(*panel.panel, {}, At(0, 18), 72);
    Node& counts =
        panel.panel->Add<Shape>("counts", At(0, -38), {116, 36}, RoundedStyle{kRound, palette.Top, palette.Bottom});
    const kit::TextStyle style = kit::On(palette, 26);
    panel.currentCount = kit::Text(counts, "current", At(-29, 0), {46, 36}, style.Aligned(anchor::Right));
    kit::Text(counts, "slash", {}, {16, 36}, style).SetText("/");
    panel.maxCount = kit::Text(counts, "max", At(29, 0), {46, 36}, style.Aligned(anchor::Left));
}

// The icon takes a square as wide as the node is tall. At 564 by 116 the bar gets 564 - 116 - 20 =
// 428.
void FillWide(QuestRewardPanel& panel, const kit::Palette& palette, Vec2 size) {
    constexpr float kGap = 20;
    panel.icon = kit::Icon(*panel.panel, {}, At(anchor::Left, size.y / 2, 0), size.y * 0.9f);
    panel.progress = kit::ProgressBar(*panel.panel, At(anchor::BottomRight, 0, 0).Pivoted(anchor::BottomRight),
                                      size.x - size.y - kGap, palette);
}

// Sizes follow the icon: one 72 wide gets a disc of 36.
void AddTick(Node& icon) {
    const float size = icon.Size.x * 0.5f;
    Node& disc = icon.Add<Shape>("tick", At(anchor::TopRight, 0, -size * 0.4f), Vec2(size), kit::Green.Bottom, kRound);
    disc.AddComponent<Shape>(kWhite, kRound, 3.f);
    kit::Icon(disc, "icon_check", {}, size * 0.56f);
}

}  // namespace

void UIQuestReward::Build() {
    AddPanel(QuestRewardPanelType::Current);
    AddPanel(QuestRewardPanelType::Completed);
    // Both panels must exist before one is chosen.
    SetPanels(QuestRewardPanelType::Current);
    if (_look == Look::Badge) _button = Root().AddComponent<SimpleButton>();
}

void UIQuestReward::AddPanel(QuestRewardPanelType type) {
    const bool completed = type == QuestRewardPanelType::Completed;
    // This reference holds only until the next emplace_back, so the panel is filled within this
    // call.
    QuestRewardPanel& panel = _panels.emplace_back();
    panel.panel = Root().AddChild(completed ? "completed" : "in_progress", Stretch());
    panel.type = type;

    const kit::Palette& palette = completed ? kit::Green : kit::Yellow;
    if (_look == Look::Badge) {
        FillBadge(panel, palette);
    } else {
        FillWide(panel, palette, Root().LocalRect().Size());
    }
    // The tick hangs on the icon, which the fill above has to create first.
    if (completed) AddTick(*panel.icon);
}

}  // namespace keeneye

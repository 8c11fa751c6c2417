/*
 * Builds the node tree of the league window: a scrolling ladder, a header with the emblem, title
 * and countdown, a ranking card, and an overlay with the rules that starts hidden. The widgets
 * that are needed later are kept in members, which the screen's other code binds and fills, so
 * Build has to come before Initialize.
 */
#include "engine/widgets/scroll_view.h"
#include "game/home/league/league_emblem.h"
#include "game/home/league/ui_league_screen.h"
#include "game/home/league/ui_player_in_league.h"
#include "game/ui/kit/kit.h"

namespace keeneye {

void UILeagueScreen::Build() {
    kit::Backdrop(Root());
    Node& stage = Root().AddChild("stage");
    BuildHeader(stage);

    LayoutGroup::Rules grid = Grid(5, {16, 24});
    grid.Padding.y = 14;  // For the lip of the last line.
    _lvlTransform =
        stage.Add<ScrollView>("ladder", At(-440, -196), {960, 624}, ScrollView::Axis::Vertical, grid).Content();

    // A taller window shows more rows.
    const Place fullHeight{{490, -14}, anchor::Bottom, anchor::Top};
    // Anchored to both the bottom and the top, the card takes its height from the window: -140
    // means 140 less, so a window 1080 high gives a card of 940.
    Node& card = kit::Panel(Root(), "ranking", kit::Cream, fullHeight, {820, -140});
    _table = card.Add<LeagueTable>("table", Stretch(24, 76, 24, 24));
    kit::Ribbon(card, "league_ranking");
    _closeButton = kit::CloseButton(card);
    BuildRules();
}

void UILeagueScreen::BuildHeader(Node& stage) {
    // Shared by the glow, the rays and the emblem, which keeps them centred on one another.
    constexpr Place kEmblemPlace = At(-700, 322);
    kit::Icon(stage, "glow", kEmblemPlace, 1300).Tint = kit::Violet.Top.WithAlpha(0.5f);
    kit::Rays(stage, kEmblemPlace, 640, kit::kGold.WithAlpha(0.4f));
    _emblem = stage.Add<LeagueEmblem>("own_emblem", kEmblemPlace, Vec2(390));

    // The pivot on the left makes the title and the caption start at the same x, however wide each
    // is.
    const auto left = [](float y) { return At(-470, y).Pivoted(anchor::Left); };
    _leagueTitle =
        kit::Text(stage, "league_title", left(410), {490, 130}, kit::Light(104, kit::Violet.Lip).Aligned(anchor::Left));
    kit::Text(stage, "season_ends", left(306), {490, 54}, kit::Light(38).Colored(kit::kGold).Aligned(anchor::Left),
              "league_season_ends");
    _timer = kit::Counter(stage, "timer", "stopwatch", At(-304, 228), 280);
    _tooltipButton = kit::IconButton(stage, "help", kit::Blue, At(-84, 232), 84, "icon_question");
}

void UILeagueScreen::BuildRules() {
    Node& overlay = Root().AddChild("rules", Stretch());
    Node& card = kit::Card(overlay, {1160, 680});
    kit::Ribbon(card, "league_rules_title");
    Node& lines = card.Add<LayoutGroup>("lines", At(0, -26), {}, Column(16, anchor::Center));
    for (const auto& [spriteId, key] : {std::pair{"medal_icon", "league_rule_medals"},
                                        {"star", "league_rule_stars"},
                                        {"icon_league", "league_rule_promotion"}}) {
        // The key is both the name of the node and the text that is looked up for it.
        Node& line = kit::Well(lines, key, {}, {1060, 164});
        kit::Icon(line, spriteId, At(anchor::Left, 96, 0), 120);
        // The icon is centred at 96 and 120 wide, so it ends at 156; the text starts at 190 to
        // stay clear of it.
        kit::Text(line, "text", Stretch(190, 12, 30, 12), {}, kit::Body(42).Aligned(anchor::Left), key);
    }
    // The whole overlay is the button that closes the rules, so it goes without the button
    // animations.
    _tooltipShadow = overlay.AddComponent<SimpleButton>();
    _tooltipShadow->EnableAnimations = false;
    // A tap anywhere is for the overlay itself.
    for (Node* child : overlay.Children()) child->CatchesPointer = false;
    // The help button shows the overlay, and a tap on it hides it again.
    overlay.SetActive(false);
}

}  // namespace keeneye

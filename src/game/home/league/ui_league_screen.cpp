/*
 * Fills the league window once its widgets exist: binds the buttons, lists the leagues by order,
 * and shows the season's ranking with the player's own row in view. The ladder and the countdown
 * are set once, when the window is initialized. The season part runs again when the language
 * changes, because its title is put together from a localized pattern.
 */
#include "game/home/league/ui_league_screen.h"

#include <algorithm>
#include <map>

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/home/league/league_emblem.h"
#include "game/home/league/leagues.h"
#include "game/home/league/ui_league_lvl.h"
#include "game/home/league/ui_player_in_league.h"
#include "game/home/main/ui_main_screen_controller.h"
#include "game/ui/buttons.h"
#include "game/ui/localized_text.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/time_left.h"

namespace keeneye {

void UILeagueScreenController::InitWindow(Node& window) {
    window.Get<UILeagueScreen>()->Initialize(this);
}

void UILeagueScreen::Initialize(UILeagueScreenController* controller) {
    UIBaseWindow::Initialize(controller);
    BindButtons();
    ShowLadder();
    ShowSeason();
    const std::optional<CurrentLeague>& season = Entry::Content().Profile.League.Current;
    // Without a current season the countdown is given 0.
    ShowTimeLeft(*_timer, season ? season->SeconsToEnd : 0);
    Entry::Locale().OnLocalizationLanguageChanged.Subscribe(*this, [this] { ShowSeason(); });
}

void UILeagueScreen::ShowPreviousWindow() {
    // Going back takes the same way as a tap on the close button, so the two can't drift apart.
    _closeButton->SimulateClick();
}

void UILeagueScreen::TakeRewardAnimation(int /*rewardAmount*/, Action onComplete) {
    // There is nothing to animate here, so the caller is told at once that it may go on.
    if (onComplete) onComplete();
}

void UILeagueScreen::BindButtons() {
    _closeButton->Initialize("tap_click", [] {
        Entry::UI().ShowLoadscreen([] {
            Entry::UI().HideAllWindows();
            Entry::UI().GetWindow<UIMainScreenController>();
        });
    });
    _tooltipButton->Initialize("tap_click", [this] { _tooltipShadow->SetActive(true); });
    _tooltipShadow->Initialize("tap_click", [this] { _tooltipShadow->SetActive(false); });
}

void UILeagueScreen::ShowLadder() {
    // Sorts by order as it is filled, and keeps leagues that share an order, where a plain map
    // would drop all but the first.
    std::multimap<int, const LeagueData*> ladder;
    for (const LeagueData& league : Entry::Content().League) ladder.emplace(league.Order, &league);
    for (const auto& [order, league] : ladder) {
        _lvlTransform->Add<UILeagueLvl>(Format("league_{0}", order), {}, UILeagueLvl::kSize).Init(*league);
    }
}

void UILeagueScreen::ShowSeason() {
    const ProfileData& profile = Entry::Content().Profile;
    const CurrentLeague season = profile.League.Current.value_or(CurrentLeague{});
    const std::vector<LeagueBot> ranked = RankedWithPlayer(season.Rivals, profile.Medals, season.LeagueId);
    _table->Fill(ranked);
    // The index counts from 0 and places from 1, so a player at index 4 gives place 5. A list
    // without the player gives one more than its size, which Scroll brings back to the last row.
    _table->Scroll(static_cast<int>(std::ranges::find_if(ranked, &LeagueBot::IsPlayer) - ranked.begin()) + 1);

    const LeagueData* league = Entry::Content().FindLeague(season.LeagueId);
    _leagueTitle->SetText(Format(Entry::Locale().Get("league_title"), league ? std::to_string(league->Order) : ""));
    _emblem->Show(league ? league->Order : 0);
}

}  // namespace keeneye

/*
 * Shows the result of the last season in two steps. OnInit copies the season from the profile,
 * picks the scene for success or failure and fills in the description, emblem and table. After a
 * promotion, the first tap on the button swaps the table for two reward tiles and the next one
 * closes the popup; after a failure the first tap closes it.
 */
#include "game/home/league/ui_league_change_popup.h"

#include <algorithm>

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/home/league/league_emblem.h"
#include "game/home/league/leagues.h"
#include "game/home/league/ui_league_reward.h"
#include "game/home/league/ui_player_in_league.h"
#include "game/ui/buttons.h"
#include "game/ui/localized_text.h"
#include "game/ui/widgets/panels.h"

namespace keeneye {
namespace {

constexpr std::size_t kPromotedPlaces = 4;

/// How far the player stayed behind the last rival who moved up. Empty for a season without rivals.
std::string PointsShort(const PreviousLeague& season) {
    // Rivals are ranked here because the last promoted place is found by position.
    const std::vector<LeagueBot> rivals = Ranked(season.Rivals);
    if (rivals.size() < kPromotedPlaces) {
        Entry::LogFormat(LogErrorType::Warning, "The last season had only {0} rivals", std::ssize(rivals));
    }
    if (rivals.empty()) return {};
    // With rivals at 90, 80, 70, 60 and 50, the fourth has 60, so a player with 45 was 15 short.
    // With fewer than four rivals the lowest one counts. The subtraction is done in 64 bits so
    // that it can't overflow an int.
    return std::to_string(std::int64_t{rivals[std::min(rivals.size(), kPromotedPlaces) - 1].Score} - season.Score);
}

std::string Describe(const PreviousLeague& season, LeagueChangePanelType result, int leagueId) {
    const ILocalizationManager& locale = Entry::Locale();
    if (result != LeagueChangePanelType::ChangeFail) {
        return Format(locale.Get("league_change_description_success"), season.Place, leagueId);
    }
    // Nobody moves up from the highest league, so there is no place to have fallen short of.
    if (std::ranges::none_of(Entry::Content().League, [&](const LeagueData& other) { return other.Id > leagueId; })) {
        return Format(locale.Get("league_change_description_top"), season.Place);
    }
    return Format(locale.Get("league_change_description_fail"), season.Place, leagueId, PointsShort(season));
}

}  // namespace

void UILeagueChangePopup::OnInit() {
    _data = Data<LeagueChangeData>();
    // Without a previous season the popup works with a default one. The copy keeps later redraws
    // on the same season.
    _season = Entry::Content().Profile.League.Previous.value_or(PreviousLeague{});
    _closeButton->Initialize("tap_click", [this] { TryShowRewards(); });
    SetPanels(_data.panelType);
    ShowResult();
    // The description is set as finished text, so a change of language has to format it again.
    Entry::Locale().OnLocalizationLanguageChanged.Subscribe(*this, [this] { ShowResult(); });
}

void UILeagueChangePopup::SetPanels(LeagueChangePanelType type) {
    const bool failed = type == LeagueChangePanelType::ChangeFail;
    ShowPanelOf(_panels, type);
    _buttonText->SetLocalizationKey(failed ? "ok_label" : "fine");
    _resultTitle->SetLocalizationKey(failed ? "league_change_fail" : "league_change_success");
}

void UILeagueChangePopup::ShowResult() {
    const int leagueId = CurrentLeagueId();
    _resultDescription->SetText(Describe(_season, _data.panelType, leagueId));
    const LeagueData* league = Entry::Content().FindLeague(leagueId);
    // An unknown league, such as id 0 before the leagues open, gives an emblem without a number.
    _emblem->Show(league ? league->Order : 0);

    // The profile already holds the new league. After a move up to league 5, the player's row gets
    // 4, the league in which the season was played.
    _playersPanel->Fill(RankedWithPlayer(_season.Rivals, _season.Score, leagueId - (_season.LeagueChanged ? 1 : 0)));
    _playersPanel->Scroll(_season.Place);
}

void UILeagueChangePopup::TryShowRewards() {
    if (_data.panelType != LeagueChangePanelType::ChangeSuccess) return OnCancel();
    _vanityReward = _rewardsTransform->Add<UILeagueReward>("vanity_reward", {}, UILeagueReward::kSize);
    _starsReward = _rewardsTransform->Add<UILeagueReward>("stars_reward", {}, UILeagueReward::kSize);
    // Grade asks for the current league's rewards, which by now is the league just reached.
    _vanityReward->Refresh(LeagueRewardState::Grade, LeagueRewardPanelType::VanityReward);
    _starsReward->Refresh(LeagueRewardState::Grade, LeagueRewardPanelType::StarsReward);
    // The rewards stand in the same place as the table.
    _playersPanel->SetActive(false);
    // Left with its first handler, the button would add the reward tiles again.
    _closeButton->Initialize("tap_click", [this] { OnCancel(); });
}

}  // namespace keeneye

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

namespace keeneye {
namespace {

constexpr std::size_t kPromotedPlaces = 4;

/// How far the player stayed behind the last rival who moved up. Empty for a season without rivals.
std::string PointsShort(const PreviousLeague& season) {
    const std::vector<LeagueBot> rivals = Ranked(season.Rivals);
    if (rivals.size() < kPromotedPlaces) {
        Entry::LogFormat(LogErrorType::Warning, "The last season had only {0} rivals", std::ssize(rivals));
    }
    if (rivals.empty()) return {};
    return std::to_string(std::int64_t{rivals[std::min(rivals.size(), kPromotedPlaces) - 1].Score} - season.Score);
}

}  // namespace

void UILeagueChangePopup::OnInit() {
    _data = Data<LeagueChangeData>();
    _season = Entry::Content().Profile.League.Previous.value_or(PreviousLeague{});
    _closeButton->Initialize("tap_click", [this] { TryShowRewards(); });
    SetPanels(_data.panelType);
    ShowResult();
    Entry::Locale().OnLocalizationLanguageChanged.Subscribe(*this, [this] { ShowResult(); });
}

void UILeagueChangePopup::SetPanels(LeagueChangePanelType type) {
    const bool failed = type == LeagueChangePanelType::ChangeFail;
    for (const LeagueChangePanel& look : _panels) look.panel->SetActive(look.type == type);
    _buttonText->SetLocalizationKey(failed ? "ok_label" : "fine");
    _resultTitle->SetLocalizationKey(failed ? "league_change_fail" : "league_change_success");
}

void UILeagueChangePopup::ShowResult() {
    const ILocalizationManager& locale = Entry::Locale();
    const int leagueId = CurrentLeagueId();
    _resultDescription->SetText(
        _data.panelType == LeagueChangePanelType::ChangeFail
            ? Format(locale.Get("league_change_description_fail"), _season.Place, leagueId, PointsShort(_season))
            : Format(locale.Get("league_change_description_success"), _season.Place, leagueId));
    const LeagueData* league = Entry::Content().FindLeague(leagueId);
    _emblem->Show(league ? league->Order : 0);

    _playersPanel->Fill(RankedWithPlayer(_season.Rivals, _season.Score, leagueId - (_season.LeagueChanged ? 1 : 0)));
    _playersPanel->Scroll(_season.Place);
}

void UILeagueChangePopup::TryShowRewards() {
    if (_data.panelType != LeagueChangePanelType::ChangeSuccess) return OnCancel();
    _vanityReward = _rewardsTransform->Add<UILeagueReward>("vanity_reward", {}, UILeagueReward::kSize);
    _starsReward = _rewardsTransform->Add<UILeagueReward>("stars_reward", {}, UILeagueReward::kSize);
    _vanityReward->Refresh(LeagueRewardState::Grade, LeagueRewardPanelType::VanityReward);
    _starsReward->Refresh(LeagueRewardState::Grade, LeagueRewardPanelType::StarsReward);
    _playersPanel->SetActive(false);
    _closeButton->Initialize("tap_click", [this] { OnCancel(); });
}

}  // namespace keeneye

/*
 * Shows one reward of a league, either the estate item it opens or its stars bonus. Build makes a
 * panel for each kind, and Refresh fills both from the content before showing the one asked for.
 * The Fail state turns the tile into a locked preview of the next league.
 */
#include "game/home/league/ui_league_reward.h"

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/home/league/leagues.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/panels.h"

namespace keeneye {
namespace {

/// The icon is of the item's best grade, which is still to be built.
constexpr float kPreviewAlpha = 0.5f;

std::string StarsBonusText(int leagueId) {
    const LeagueData* league = Entry::Content().FindLeague(leagueId);
    // An id that the content lacks, such as the one after the highest league, gives an empty text,
    // not a zero.
    return league ? std::to_string(TopStarsBonus(*league)) : "";
}

}  // namespace

void UILeagueReward::Build() {
    constexpr Place kPrizePlace = At(0, 110), kNamePlace = At(0, -100);
    constexpr Vec2 kNameSize{340, 116};
    kit::Well(Root(), "well", Stretch(), {});
    kit::Rays(Root(), kPrizePlace, 380, kWhite);
    const auto add = [this](std::string name, LeagueRewardPanelType type, std::string_view key) -> Node& {
        Node& panel = Root().AddChild(std::move(name), Stretch());
        kit::Text(panel, "caption", At(0, -216), {330, 120}, kit::Body(34), key);
        _panels.push_back({type, panel});
        return panel;
    };

    Node& vanity = add("vanity", LeagueRewardPanelType::VanityReward, "league_reward_vanity");
    _vanityIcon = kit::Icon(vanity, {}, kPrizePlace, 290);
    _vanityName = kit::Text(vanity, "name", kNamePlace, kNameSize, kit::Ink(50).Wrapped());

    Node& stars = add("stars", LeagueRewardPanelType::StarsReward, "league_reward_stars");
    kit::Icon(stars, "rating_star_full", kPrizePlace, 250);
    _starsCount = kit::Text(stars, "count", kNamePlace, kNameSize, kit::Ink(88));
    _faleStarsCount = kit::Counter(stars, "possible_reward", "star", At(-60, 250), 170);
    // Kept so that the counter is hidden as a whole and not just its number.
    _possibleReward = _faleStarsCount->Root().Parent();
    _lock = kit::Icon(Root(), "lock", At(anchor::TopRight, -60, -56), 80).Root();
}

void UILeagueReward::Refresh(LeagueRewardState state, LeagueRewardPanelType panelType) {
    const bool isLocked = state == LeagueRewardState::Fail;
    // In league 3, a locked tile previews the item of league 4; otherwise it shows that of league
    // 3.
    const int leagueId = CurrentLeagueId() + (isLocked ? 1 : 0);
    _lock->SetActive(isLocked);
    _possibleReward->SetActive(isLocked);
    // The large count stays with the current league even on a locked tile, and the small counter
    // beside it gives the next league's bonus for comparison.
    _starsCount->SetText(StarsBonusText(CurrentLeagueId()));
    if (isLocked) _faleStarsCount->SetText(StarsBonusText(leagueId));

    const VanityData* item = VanityOpenedBy(leagueId);
    if (SpritePtr icon = BestIconOf(item)) _vanityIcon->Sprite = std::move(icon);
    _vanityIcon->Tint = kWhite.WithAlpha(kPreviewAlpha);
    // Cleared first, so that a league without an item doesn't keep the name from an earlier call.
    _vanityName->SetText({});
    if (item) _vanityName->SetLocalizationKey(item->Title);
    ShowPanelOf(_panels, panelType);
}

}  // namespace keeneye

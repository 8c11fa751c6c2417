#include "game/home/main/home_news.h"

#include <algorithm>
#include <map>
#include <memory>

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/home/league/league_change_data.h"
#include "game/home/quests/quest_manager.h"
#include "game/server/server_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/popup_weights.h"
#include "game/ui/ui_popup_manager.h"
#include "game/ui/widgets/take_reward.h"

namespace keeneye {
namespace {

constexpr int kFeaturedPromoSlot = 2;

const char* NameOf(RewardType type) {
    switch (type) {
        case RewardType::DailyReward: return "DailyReward";
        case RewardType::QuestReward: return "QuestReward";
        case RewardType::LeagueReward: return "LeagueReward";
        case RewardType::Other: break;
    }
    return "Other";
}

const RewardData* FindReward(RewardType type) {
    const std::vector<RewardData>& rewards = Entry::Content().Profile.Rewards;
    const auto found = std::ranges::find(rewards, type, &RewardData::Type);
    return found == rewards.end() ? nullptr : &*found;
}

/// What the main screen has asked of the server and not yet heard back about. Until then the profiles that earlier
/// requests bring back still offer it, so settling in again must not ask twice. The request holds a share of it,
/// however it ends.
struct Asked {
    std::map<int, std::weak_ptr<void>> rewardClaims;
    std::weak_ptr<void> seasonSeen;
};

Asked& Underway() {
    static Asked asked;
    return asked;
}

/// Null while that is still on its way; otherwise the share for the new request to hold.
std::shared_ptr<void> Ask(std::weak_ptr<void>& underway) {
    if (!underway.expired()) return nullptr;
    auto share = std::make_shared<bool>();
    underway = share;
    return share;
}

int CoinsOf(const RewardData& reward) {
    const auto coins = std::ranges::find(reward.Positions, RewardPositionType::Coins, &RewardPosition::Type);
    return coins == reward.Positions.end() ? 0 : coins->Value;
}

}  // namespace

Routine CheckRewards() {
    const RewardData* quest = FindReward(RewardType::QuestReward);
    if (const int coins = quest ? CoinsOf(*quest) : 0; coins > 0) {
        UIBasePopup* popup = Entry::Popups().ShowPopup(UIpopupType::QUESTS, {}, weight::kRewardClaim);
        auto* view = dynamic_cast<ITakeRewardView*>(popup);
        if (view) view->TakeRewardAnimation(coins, [] { TakeRewards(RewardType::QuestReward); });
        co_await NextFrame();
    }
    if (FindReward(RewardType::LeagueReward)) TakeRewards(RewardType::LeagueReward);
}

void TakeRewards(RewardType type) {
    Entry::LogFormat(LogErrorType::Debug, "Auto take reward with type {0}", NameOf(type));
    ClaimRewards(type);
}

void ClaimRewards(RewardType type) {
    std::map<int, std::weak_ptr<void>>& claims = Underway().rewardClaims;
    std::erase_if(claims, [](const auto& claim) { return claim.second.expired(); });
    for (const RewardData& reward : Entry::Content().Profile.Rewards) {
        if (reward.Type != type) continue;
        const std::shared_ptr<void> share = Ask(claims[reward.Id]);
        if (!share) continue;
        for (const RewardPosition& position : reward.Positions) {
            if (position.Type == RewardPositionType::Coins) AdvanceQuests(QuestGoalType::CollectCoins, position.Value);
        }
        Entry::Server().TakeReward(reward.Id, [share] {}, [share] {});
    }
}

void ShowChangeLeaguePopup() {
    const std::optional<PreviousLeague>& previous = Entry::Content().Profile.League.Previous;
    if (!previous || previous->Seen) return;
    if (!Entry::Tutorial().IsTutorialFullComplete()) return;
    const std::shared_ptr<void> share = Ask(Underway().seasonSeen);
    if (!share) return;
    using enum LeagueChangePanelType;
    Entry::Popups().ShowPopup(UIpopupType::CHANGE_LEAGUE,
                              LeagueChangeData{previous->LeagueChanged ? ChangeSuccess : ChangeFail});
    Entry::Server().ShowChangeLeaguePopup([share] {}, [share] {});
}

void ShowPromoPoup() {
    Content& content = Entry::Content();
    const std::vector<PromoPtr>& promos = content.Profile.CurrentPromos;
    const auto featured = std::ranges::find(promos, kFeaturedPromoSlot, &PromoInfo::Slot);
    if (featured == promos.end() || (*featured)->promo_positions.empty() || content.WasPromoShown()) return;
    const ShopPackInfo* pack = content.FindShopPack((*featured)->promo_positions.front().Pack);
    if (!pack) return;
    Entry::Popups().ShowPopup(UIpopupType::PROMO, *pack);
    content.MarkPromoShown();
}

}  // namespace keeneye

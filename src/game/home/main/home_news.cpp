/*
 * Brings up what has waited for the player: rewards to claim, the result of the last season and a
 * featured promo. Each reward is claimed with a request of its own, and the answers are folded
 * into one callback. Claims and the season's result first ask Underway for a share under a key,
 * and go no further without one. The server callbacks hold that share, so it lasts as long as they
 * do.
 */
#include "game/home/main/home_news.h"

#include <algorithm>
#include <memory>

#include "game/data/content.h"
#include "game/data/dynamic_data.h"
#include "game/frame/entry.h"
#include "game/home/league/league_change_data.h"
#include "game/home/quests/quest_manager.h"
#include "game/home/quests/ui_quests_popup.h"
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
        // Leaves the switch for the return below, which also covers a value outside the enum.
        case RewardType::Other: break;
    }
    return "Other";
}

// The pointer leads into the profile's own list, so it must not be kept across anything that can
// change that list, such as a wait in a routine.
const RewardData* FindReward(RewardType type) {
    const std::vector<RewardData>& rewards = Entry::Content().Profile.Rewards;
    const auto found = std::ranges::find(rewards, type, &RewardData::Type);
    return found == rewards.end() ? nullptr : &*found;
}

// Counts the first coins position only, and gives 0 for a reward that has none.
int CoinsOf(const RewardData& reward) {
    const auto coins = std::ranges::find(reward.Positions, RewardPositionType::Coins, &RewardPosition::Type);
    return coins == reward.Positions.end() ? 0 : coins->Value;
}

}  // namespace

Routine CheckRewards() {
    // Not touched after the wait below; only the number of coins, a copy, goes on to the popup. A
    // quest reward without coins is neither shown nor claimed here.
    const RewardData* quest = FindReward(RewardType::QuestReward);
    if (const int coins = quest ? CoinsOf(*quest) : 0; coins > 0) {
        UIBasePopup* popup = Entry::Popups().ShowPopup(UIpopupType::QUESTS, {}, weight::kRewardClaim);
        // Gives null for a missing popup as well as for one of another type, so both skip the
        // claim.
        if (auto* view = dynamic_cast<UIQuestsPopup*>(popup)) {
            view->ClaimDay(coins, [](Action answered, Action failed) {
                TakeRewards(RewardType::QuestReward, std::move(answered), std::move(failed));
            });
        }
        co_await NextFrame();
    }
    // Looked up only now, since the rewards may have changed during the wait.
    if (FindReward(RewardType::LeagueReward)) TakeRewards(RewardType::LeagueReward);
}

void TakeRewards(RewardType type, Action answered, Action failed) {
    Entry::LogFormat(LogErrorType::Debug, "Auto take reward with type {0}", NameOf(type));
    ClaimRewards(type, std::move(answered), std::move(failed));
}

void ClaimRewards(RewardType type, Action answered, Action failed) {
    // One word for all the claims: the first failure, or else the last answer.
    struct Outcome {
        int waiting = 0;
        Action answered, failed;

        void Answered() {
            // The callback is moved out before it is called, so it can't run twice.
            if (--waiting == 0 && answered) std::exchange(answered, nullptr)();
        }
        void Failed() {
            // After a failure the remaining answers only count down, and further failures find
            // nothing left to call.
            answered = nullptr;
            if (failed) std::exchange(failed, nullptr)();
        }
    };
    // The count starts at 1 for the loop itself, so an answer that arrives during the loop can't
    // end the wait early. With two claims it rises to 3, the closing Answered makes it 2, and the
    // two answers bring it to 0. With no claims the closing call reports at once.
    const auto outcome = std::make_shared<Outcome>(Outcome{1, std::move(answered), std::move(failed)});
    for (const RewardData& reward : Entry::Content().Profile.Rewards) {
        if (reward.Type != type) continue;
        // The id is part of the key, so claims for different rewards don't block each other. A
        // reward without a share is skipped before its coins are counted.
        const std::shared_ptr<void> share = Entry::DynamicData().Underway.Ask(Format("take_reward {0}", reward.Id));
        if (!share) continue;
        for (const RewardPosition& position : reward.Positions) {
            if (position.Type == RewardPositionType::Coins) AdvanceQuests(QuestGoalType::CollectCoins, position.Value);
        }
        ++outcome->waiting;
        Entry::Server().TakeReward(
            reward.Id, [share, outcome] { outcome->Answered(); }, [share, outcome] { outcome->Failed(); });
    }
    outcome->Answered();
}

void ShowChangeLeaguePopup() {
    const std::optional<PreviousLeague>& previous = Entry::Content().Profile.League.Previous;
    if (!previous || previous->Seen) return;
    if (!Entry::Tutorial().IsTutorialFullComplete()) return;
    const std::shared_ptr<void> share = Entry::DynamicData().Underway.Ask("show_change_league_popup");
    if (!share) return;
    using enum LeagueChangePanelType;
    Entry::Popups().ShowPopup(UIpopupType::CHANGE_LEAGUE,
                              LeagueChangeData{previous->LeagueChanged ? ChangeSuccess : ChangeFail});
    // The callbacks do nothing but hold the share until the request lets go of them.
    Entry::Server().ShowChangeLeaguePopup([share] {}, [share] {});
}

void ShowPromoPoup() {
    Content& content = Entry::Content();
    const std::vector<PromoPtr>& promos = content.Profile.CurrentPromos;
    const auto featured = std::ranges::find(promos, kFeaturedPromoSlot, &PromoInfo::Slot);
    // The positions are checked before front(), which is undefined on an empty list.
    if (featured == promos.end() || (*featured)->promo_positions.empty() || content.WasPromoShown()) return;
    const ShopPackInfo* pack = content.FindShopPack((*featured)->promo_positions.front().Pack);
    if (!pack) return;
    Entry::Popups().ShowPopup(UIpopupType::PROMO, *pack);
    // Marked only after the pack was found, so a promo with an unknown pack doesn't use up its
    // showing.
    content.MarkPromoShown();
}

}  // namespace keeneye

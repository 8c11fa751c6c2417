/*
 * Moves coins between the player's purse and the places where they wait: offered rewards, the
 * moneybox, the tree and the daily videos.
 */
#include "backend/domain/coins.h"

namespace keeneye::backend {

void Pay(Turn& turn, int price) {
    Require(turn.player.coins >= price, "Not enough coins");
    turn.player.coins -= price;
}

void OfferReward(Turn& turn, Reward reward) {
    // Replaces whatever id the caller gave with the next number, so an id already taken is not
    // handed out to a later reward.
    reward.id = ++turn.player.last_reward_id;
    turn.player.rewards.push_back(reward);
}

void TakeReward(Turn& turn, int rewardId) {
    const Reward* reward = FindById(turn.player.rewards, rewardId);
    Require(reward, "No such reward is waiting");
    // Paid before the erasure, which would leave `reward` pointing at a moved or removed element.
    turn.player.coins += reward->coins;
    std::erase_if(turn.player.rewards, [=](const Reward& other) { return other.id == rewardId; });
}

void FillMoneybox(Turn& turn, int coins) {
    // What goes over the limit is lost: 490 + 20 with a limit of 500 gives 500.
    turn.player.box_coins = std::min(turn.player.box_coins + coins, turn.rules.balance.box_coin_limit);
}

void BreakMoneybox(Turn& turn) {
    Require(turn.player.box_coins >= turn.rules.balance.box_coin_limit, "The moneybox is not full");
    turn.player.coins += turn.player.box_coins;
    turn.player.box_coins = 0;
}

void GrowTreeGold(Turn& turn, int coins) {
    turn.player.tree_gold = std::min(turn.player.tree_gold + coins, turn.rules.progress.tree_gold_limit);
}

void PickTreeGold(Turn& turn) {
    Require(turn.player.tree_gold > 0, "The tree is bare");
    --turn.player.tree_gold;
    ++turn.player.coins;
}

void TakeVideoReward(Turn& turn) {
    Require(turn.player.videos_left > 0, "No more videos today");
    --turn.player.videos_left;
    turn.player.coins += turn.rules.balance.coins_for_video_ads_rewards;
}

}  // namespace keeneye::backend

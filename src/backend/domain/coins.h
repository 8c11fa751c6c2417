#pragma once

#include "backend/domain/turn.h"

namespace keeneye::backend {

/// Takes the price from the player's coins, or refuses.
void Pay(Turn& turn, int price);

/// Puts coins aside until the game asks for them with `TakeReward`.
void OfferReward(Turn& turn, Reward reward);
void TakeReward(Turn& turn, int rewardId);

void FillMoneybox(Turn& turn, int coins);
/// Refuses unless the box is full.
void BreakMoneybox(Turn& turn);

void GrowTreeGold(Turn& turn, int coins);
/// Picks one coin.
void PickTreeGold(Turn& turn);

void TakeVideoReward(Turn& turn);

}  // namespace keeneye::backend

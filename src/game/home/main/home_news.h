#pragma once

#include "engine/routine/routine.h"
#include "game/data/reward_data.h"

// What has been waiting for the player to come home.

namespace keeneye {

/// Claims a finished quest day once the quests popup has shown its coins, and league rewards right away.
Routine CheckRewards();
/// Counts the coins of every waiting reward of that type towards the quests, and has the server pay it. `answered` runs
/// once the server has answered every claim (at once when none is sent), `failed` as soon as one fails.
void ClaimRewards(RewardType type, Action answered = {}, Action failed = {});
/// The same, with a line in the log.
void TakeRewards(RewardType type, Action answered = {}, Action failed = {});

/// Shows the last season's result, once, when the tutorials are over.
void ShowChangeLeaguePopup();
/// Shows the pack of the featured promo, once a day.
void ShowPromoPoup();

}  // namespace keeneye

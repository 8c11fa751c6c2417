#pragma once

#include <vector>

#include "game/data/league_data.h"

// What the league screen and the season's result both ask of the content.

namespace keeneye {

struct VanityData;

/// 0 until the leagues open.
int CurrentLeagueId();

/// The stars that a win adds for whoever leads that league.
int TopStarsBonus(const LeagueData& league);

/// The estate item that reaching a league opens; null when there is none.
const VanityData* VanityOpenedBy(int leagueId);
/// The icon of an item's highest grade. Null for no item, or one without grades.
SpritePtr BestIconOf(const VanityData* item);

/// The highest score first; equals keep their order.
std::vector<LeagueBot> Ranked(const std::vector<LeagueBot>& entries);
/// A season's table. The player stands below the rivals who have the same score.
std::vector<LeagueBot> RankedWithPlayer(std::vector<LeagueBot> rivals, int playerScore, int playerLeagueId);

}  // namespace keeneye

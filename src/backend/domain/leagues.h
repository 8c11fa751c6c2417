#pragma once

#include "backend/domain/turn.h"

namespace keeneye::backend {

/// Opens the leagues after enough games, and settles a season whose time is up and begins the next.
void UpdateLeague(Turn& turn);

int GamesToUnlockLeagues(const Turn& turn);

/// The medals a rival of the running season holds by now.
int RivalScore(const Turn& turn, const Rival& rival);

/// The player's place in the running season, from 1. A rival with the same score ranks higher.
int LeaguePlace(const Turn& turn);

/// The extra stars that the player's place adds to a win.
int LeagueStarsBonus(const Turn& turn);

}  // namespace keeneye::backend

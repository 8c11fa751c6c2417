#pragma once

#include <string>
#include <vector>

#include "backend/domain/turn.h"

namespace keeneye::backend {

/// Days since 1970. They begin at midnight UTC.
int Today(const Turn& turn);
int SecondsLeftToday(const Turn& turn);

/// On the player's first request of a day: pays the daily bonus and renews the quests, the videos and the tree.
void UpdateDay(Turn& turn);

/// The ids of the promos that run until the end of today.
std::vector<std::string> ActivePromos(const Turn& turn);

}  // namespace keeneye::backend

#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/user_data.h"

namespace keeneye {

/// A rung of the league ladder.
struct LeagueData {
    int Id = 0;
    std::string Title;
    std::vector<int> StarsBonus;  ///< By place.
    int Order = 0;                ///< From 1.
};

/// A row of the league table.
struct LeagueBot : UserData {
    int Score = 0;
    bool IsPlayer = false;

    const std::string& Icon() const { return IconID(); }
    void SetIcon(std::string id) { SetIconID(std::move(id)); }
};

struct CurrentLeague {
    int LeagueId = 0;
    int StarsBonus = 0;
    int SeconsToEnd = 0;
    int Score = 0;
    int Place = 0;
    std::vector<LeagueBot> Rivals;
};

struct PreviousLeague {
    int Score = 0;
    int Place = 0;
    std::vector<LeagueBot> Rivals;
    bool LeagueChanged = false;
    bool Seen = false;  ///< The player has been shown the change.
};

/// The player's running season and the one before it.
struct League {
    std::optional<CurrentLeague> Current;
    std::optional<PreviousLeague> Previous;
};

}  // namespace keeneye

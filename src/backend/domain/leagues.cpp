/*
 * Runs the league seasons against simulated rivals. `UpdateLeague` drives it: once leagues are
 * unlocked, it settles a season that is over and begins another, with an empty rival list as the
 * sign that none is running. Rival scores are not stored as they grow but computed from the time
 * left, and the player's place follows from them.
 */
#include "backend/domain/leagues.h"

#include "backend/domain/coins.h"
#include "backend/domain/rivals.h"

namespace keeneye::backend {
namespace {

/// The share of their final score that rivals start with, so that a new table is not a column of zeros.
constexpr double kHeadStart = 0.15;
/// How far a rival may fall short of its even share of the table, in percent.
constexpr int kScoreSpread = 12;

const LeagueRule& CurrentLeague(const Turn& turn) {
    const auto& leagues = turn.rules.leagues.league;
    const LeagueRule* league = FindById(leagues, turn.player.season.league_id);
    // Falls back to the last league when the rules do not have the player's.
    return league ? *league : leagues.back();
}

int ForPlace(const std::vector<int>& values, int place) {
    // Places count from 1, and those past the end of the list earn nothing.
    return place <= std::ssize(values) ? values[place - 1] : 0;
}

void BeginSeason(Turn& turn) {
    Season& season = turn.player.season;
    const int count = turn.rules.leagues.rivals;
    season.ends_at = turn.Now() + turn.rules.leagues.season_seconds;
    season.rivals = DrawRivals(turn, count);
    for (int i = 0; i < count; ++i) {
        // Shares fall evenly: with a best score of 1000 and 5 rivals they are 1000, 800, 600, 400
        // and 200. A roll of 88 then turns 800 into 704.
        const int share = CurrentLeague(turn).best_rival_score * (count - i) / count;
        season.rivals[i].final_score = share * turn.Roll(100 - kScoreSpread, 100) / 100;
    }
}

void SettleSeason(Turn& turn) {
    Player& player = turn.player;
    const LeagueRules& rules = turn.rules.leagues;
    // Taken first, while the medals and rivals of the old season are still there.
    const int place = LeaguePlace(turn);
    const bool promoted = place <= rules.promoted_places && FindById(rules.league, player.season.league_id + 1);
    if (const int coins = ForPlace(CurrentLeague(turn).coins_by_place, place); coins > 0) {
        OfferReward(turn, {.type = RewardType::League, .coins = coins});
    }
    player.last_season = {.place = place, .score = player.medals, .promoted = promoted, .rivals = player.season.rivals};
    // Adds 1 on promotion and empties the rivals, which makes `UpdateLeague` begin the next
    // season.
    player.season = {.league_id = player.season.league_id + promoted};
    player.medals = 0;
}

}  // namespace

void UpdateLeague(Turn& turn) {
    Season& season = turn.player.season;
    if (GamesToUnlockLeagues(turn) > 0) return;
    // Entering league 1 also keeps the leagues unlocked, as `GamesToUnlockLeagues` gives 0 from
    // then on.
    season.league_id = std::max(season.league_id, 1);
    if (!season.rivals.empty() && turn.Now() >= season.ends_at) SettleSeason(turn);
    if (season.rivals.empty()) BeginSeason(turn);
}

int GamesToUnlockLeagues(const Turn& turn) {
    if (turn.player.season.league_id > 0) return 0;
    return std::max(turn.rules.leagues.games_to_unlock - turn.player.games_played, 0);
}

int RivalScore(const Turn& turn, const Rival& rival) {
    const auto secondsLeft = static_cast<double>(turn.player.season.ends_at - turn.Now());
    const double shareLeft = std::clamp(secondsLeft / turn.rules.leagues.season_seconds, 0.0, 1.0);
    // A final score of 1000 shows as about 150 at the start, 575 halfway and 1000 at the end.
    return static_cast<int>(rival.final_score * (1 - (1 - kHeadStart) * shareLeft));
}

int LeaguePlace(const Turn& turn) {
    // A tie goes to the rival: 500 medals against 700, 500 and 300 give place 3.
    const auto isAhead = [&](const Rival& rival) { return RivalScore(turn, rival) >= turn.player.medals; };
    return 1 + static_cast<int>(std::ranges::count_if(turn.player.season.rivals, isAhead));
}

int LeagueStarsBonus(const Turn& turn) {
    return turn.player.season.league_id > 0 ? ForPlace(CurrentLeague(turn).stars_bonus, LeaguePlace(turn)) : 0;
}

}  // namespace keeneye::backend

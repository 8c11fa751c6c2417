/*
 * Carries a match through its life in `turn.player.match`: StartMatch writes it, the calls during
 * play note in it which pictures were seen and what was paid, and CompleteMatch settles and
 * empties it. A win raises the player's level; a loss or a match left redeals the seen pictures
 * and starts the wait that StartMatch enforces. The current level is read with `at`, which throws
 * unless that level has been dealt beforehand.
 */
#include "backend/domain/matches.h"

#include "backend/domain/coins.h"
#include "backend/domain/leagues.h"
#include "backend/domain/levels.h"
#include "backend/domain/rivals.h"
#include "backend/domain/rooms.h"

namespace keeneye::backend {
namespace {

const Level& CurrentLevel(const Turn& turn) {
    return turn.player.levels.at(turn.player.level);
}

// Level 1 is played alone, whatever its type.
int RivalCount(const Turn& turn) {
    if (turn.player.level <= 1) return 0;
    switch (CurrentLevel(turn).type) {
        case LevelType::Duel: return 1;
        case LevelType::Dropout: return 2;
        case LevelType::Championship: return 7;
    }
    return 0;
}

bool IsWaiting(const Turn& turn) {
    const auto waited = turn.Now() - turn.player.wait_started_at;
    return waited < turn.rules.balance.time_between_matches;
}

const std::vector<std::string>& RoundWith(const Turn& turn, const std::string& pictureId) {
    for (const auto& round : CurrentLevel(turn).rounds) {
        if (std::ranges::count(round, pictureId) > 0) return round;
    }
    throw Refusal{"That picture is not in this match"};
}

// One star a picture, over all rounds: rounds of 2 and 3 pictures allow 5.
int MostStars(const Turn& turn) {
    int pictures = 0;
    for (const auto& round : CurrentLevel(turn).rounds) pictures += static_cast<int>(round.size());
    return pictures;
}

/// A report carries the medals of one round, the last played: at best, all the time on that round's timers.
int MostMedals(const Turn& turn) {
    const BalanceRules& balance = turn.rules.balance;
    // CheckBalance allows an empty table. It yields no medals, where `at` below would throw.
    if (balance.times_by_difficulty.empty()) return 0;
    int longest = 0;
    for (const auto& round : CurrentLevel(turn).rounds) {
        int seconds = 0;
        for (const auto& id : round) {
            seconds += balance.times_by_difficulty.at(FindById(turn.rules.pictures, id)->difficulty);
        }
        longest = std::max(longest, seconds);
    }
    // With rounds of 60 + 40 and of 90 seconds the longest is 100; a coefficient of 2 and a rare
    // multiplier of 3 then make 600.
    const int multiplier = turn.player.match.is_rare ? balance.rare_match_multiplier : 1;
    return longest * balance.time_to_medal_convertation_coefficient * multiplier;
}

void PayForPlaying(Turn& turn, const MatchReport& report) {
    Player& player = turn.player;
    const ProgressRules& progress = turn.rules.progress;
    player.medals += std::clamp(report.medals, 0, MostMedals(turn));
    player.stars += std::clamp(report.stars, 0, MostStars(turn));
    ++player.games_played;
    AdvanceGirl(turn, report.girl_id);
    if (report.result == MatchResult::Won) {
        // The league bonus comes on top of the clamped stars.
        player.stars += LeagueStarsBonus(turn);
        FillMoneybox(turn, progress.box_coins_per_win);
        GrowTreeGold(turn, progress.tree_gold_per_win);
    } else {
        FillMoneybox(turn, progress.box_coins_per_loss);
    }
}

// A match that was left counts as not won, so it too breaks the streak. Results run from oldest to
// newest, and a sixth pushes out the first.
void RecordResult(Player& player, bool won) {
    player.win_count += won;
    player.win_streak = won ? player.win_streak + 1 : 0;
    player.latest_matches.push_back(won);
    if (std::ssize(player.latest_matches) > kLatestMatches) player.latest_matches.erase(player.latest_matches.begin());
}

}  // namespace

std::vector<Rival> StartMatch(Turn& turn, const std::string& matchId, bool isRare) {
    Require(!matchId.empty(), "A match needs an id");
    Require(!IsWaiting(turn), "The wait between matches is not over");
    OpenOverdueGirl(turn);
    // Hints and fines are not named, so they start empty. The first picture is in view at once and
    // counts as seen. `reported_id` is carried over so that a late repeat of the previous report
    // is still recognised.
    turn.player.match = {.id = matchId,
                         .level = turn.player.level,
                         .is_rare = isRare,
                         .seen_pictures = {CurrentLevel(turn).rounds.front().front()},
                         .reported_id = turn.player.match.reported_id};
    return DrawRivals(turn, RivalCount(turn));
}

void RequireMatch(const Turn& turn, const std::string& matchId) {
    const Match& match = turn.player.match;
    // The level is compared too: a match begun on another level than the player's current one is
    // not running.
    Require(match.id == matchId && match.level == turn.player.level, "That match is not running");
}

void StartRound(Turn& turn, const std::string& matchId, int round) {
    RequireMatch(turn, matchId);
    const auto& rounds = CurrentLevel(turn).rounds;
    Require(round >= 1 && round <= std::ssize(rounds), "This match has no such round");
    turn.player.match.seen_pictures.insert(rounds[round - 1].front());
}

void FinishPicture(Turn& turn, const std::string& matchId, const std::string& pictureId, int differencesFound) {
    RequireMatch(turn, matchId);
    const auto& round = RoundWith(turn, pictureId);
    // A match that is left also reports the pictures it never reached. Only a solved one brings the next into view.
    if (differencesFound < std::ssize(FindById(turn.rules.pictures, pictureId)->differences)) return;
    // RoundWith has made sure that the id is in the round, so one step past it is at most the end.
    // The first picture of a later round is noted by StartRound instead.
    const auto next = std::ranges::find(round, pictureId) + 1;
    if (next != round.end()) turn.player.match.seen_pictures.insert(*next);
}

void BuyHint(Turn& turn, const std::string& matchId, const std::string& pictureId, int differenceId) {
    RequireMatch(turn, matchId);
    RoundWith(turn, pictureId);
    const auto differences = std::ssize(FindById(turn.rules.pictures, pictureId)->differences);
    Require(differenceId >= 1 && differenceId <= differences, "That picture has no such difference");
    auto& hints = turn.player.match.hints;
    if (hints.contains({pictureId, differenceId})) return;
    // Paid before it is noted: if Pay throws, the hint does not pass for bought.
    Pay(turn, turn.rules.balance.open_hint_cost.coins);
    hints.emplace(pictureId, differenceId);
}

void PayMissPenalty(Turn& turn, const std::string& matchId, std::optional<int> lockId, int round) {
    RequireMatch(turn, matchId);
    Require(round >= 1 && round <= std::ssize(CurrentLevel(turn).rounds), "This match has no such round");
    Match& match = turn.player.match;
    if (lockId && match.fines.contains(*lockId)) return;
    // Starts at 0 in each round. At a base price of 10 the fines cost 10, 20, 30, and the count
    // rises only once Pay has returned.
    int& paidInRound = match.fines_by_round[round];
    Pay(turn, (paidInRound + 1) * turn.rules.balance.miss_penalty.coins);
    ++paidInRound;
    if (lockId) match.fines.insert(*lockId);
}

void CompleteMatch(Turn& turn, const MatchReport& report) {
    Player& player = turn.player;
    // Sent again once its answer was lost: the answer is that of the first time.
    const bool isReportedAlready = !report.match_id.empty() && report.match_id == player.match.reported_id;
    // After a report the running id is empty, so a repeat ends here before RequireMatch can refuse
    // it. A new match started under the same id is settled as usual.
    if (isReportedAlready && report.match_id != player.match.id) return;
    RequireMatch(turn, report.match_id);
    const bool won = report.result == MatchResult::Won;
    // Payment has to come before the level rises or is redealt, since its limits are worked out
    // from the current level's pictures. A match left pays nothing and does not count as a game
    // played.
    if (report.result != MatchResult::Left) PayForPlaying(turn, report);
    RecordResult(player, won);
    if (won) {
        ++player.level;
    } else {
        RedealCurrentLevel(turn, player.match.seen_pictures);
        player.wait_started_at = turn.Now();
    }
    player.match = {.reported_id = player.match.id};
}

void SkipWait(Turn& turn) {
    if (!IsWaiting(turn)) return;
    if (!turn.player.has_free_timer_reset) Pay(turn, turn.rules.balance.reset_next_match_timer_cost.coins);
    turn.player.has_free_timer_reset = false;
    turn.player.wait_started_at = 0;
}

}  // namespace keeneye::backend

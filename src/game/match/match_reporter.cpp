/*
 * Turns the events of the player's session into reports for the server. The handlers for live play
 * read the round that is published at that moment, so it must still be the one the event belongs
 * to. When the match completes, the rounds left undecided are walked instead, and their missing
 * pictures and results go out through the same two functions, FinishPicture and FinishRound. The
 * helpers gather one participant's figures for a picture or a round and fall back to zeros for an
 * absent one. Nothing is stored here: the figures are read from the match's state as each report
 * is made.
 */
#include "game/match/match_reporter.h"

#include "engine/core/console.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/match/state/game_user.h"
#include "game/match/state/level_state.h"
#include "game/server/server_manager.h"

namespace keeneye {

namespace {

/// A picture's flags as ones and zeros; empty for a picture that was never reached.
std::vector<int> Bits(const DifferenceFlags& flags, const std::string& pictureId) {
    const auto picture = flags.find(pictureId);
    if (picture == flags.end()) return {};
    // Each flag becomes an int in its own place, so true, false, true gives 1, 0, 1.
    return {picture->second.begin(), picture->second.end()};
}

/// What a participant has made of one picture; nothing for one who is not in the round.
struct PictureResult {
    // Filled from the participant's total score, not from the score of the one picture.
    int RoundMedals = 0;
    int Finds = 0;
    std::vector<int> Found;
};

PictureResult ResultOnPicture(const IRoundDataReadonly& round, int id, const std::string& pictureId) {
    const GameUser* user = FindParticipant(round, id);
    // The zeros and the empty list let the reports ask for bots 1 and 2 without checking how many
    // opponents the round has.
    if (!user) return {};
    const DifferenceFlags& found = user->FoundedDifferences();
    return {user->TotalScore(), CountFlags(found, pictureId), Bits(found, pictureId)};
}

/// The same of a whole round.
struct RoundResult {
    int Medals = 0;
    int Finds = 0;
    int Place = 0;
};

RoundResult ResultInRound(const IRoundDataReadonly& round, int id) {
    const GameUser* user = FindParticipant(round, id);
    if (!user) return {};
    // On the wire, place 1 is the participant with the fewest finds.
    const int finds = user->DifferencesFoundedTotalForCurrentRound();
    // Counts who stands before this participant. Equal finds are split by the order in the list,
    // so no two share a place: finds of 5, 3 and 5 give places 2, 1 and 3.
    int place = 1;
    for (bool listedEarlier = true; const GameUser* other : round.Users()) {
        // Turns false on reaching the participant and stays false, so neither the participant nor
        // a later one with equal finds adds to the place.
        listedEarlier = listedEarlier && other != user;
        const int otherFinds = other->DifferencesFoundedTotalForCurrentRound();
        if (otherFinds < finds || (otherFinds == finds && listedEarlier)) ++place;
    }
    return {user->TotalScore(), finds, place};
}

}  // namespace

void AnalyticUserListner::ReceiveDifferenceFounded(const ISessionData& data) {
    const IRoundDataReadonly& round = PublishedRound();
    const PictureResult bot1 = ResultOnPicture(round, 1, data.PID());
    const PictureResult bot2 = ResultOnPicture(round, 2, data.PID());
    const ProfileData& profile = Entry::Content().Profile;
    // A player without a current league is reported with league 0, and a bot that is not in the
    // round with no finds and an empty list.
    const AnalyticFoundDifferenceEvent event{
        .picture_id = data.PID(),
        .difference_id = data.DID(),
        .match_id = Entry::Server().CurrentMatchId(),
        .level_id = _match.Data().Id,
        .league_id = profile.League.Current ? profile.League.Current->LeagueId : 0,
        .for_help = _match.User().CheckHintUsagePerDifference(data) ? 1 : 0,
        .round_id = round.Order(),
        .bot_1_found_differences = bot1.Finds,
        .bot_2_found_differences = bot2.Finds,
        .bot_1_is_opened_difference = bot1.Found,
        .bot_2_is_opened_difference = bot2.Found,
    };
    Entry::Server().SendEvent(AnalyticEventType::found_difference, event);
}

void AnalyticUserListner::ReceiveRoundFinished(const ISessionData& /*data*/) {
    FinishRound(PublishedRound());
}

void AnalyticUserListner::ReceiveRoundStarted(const ISessionData& /*data*/) {
    Entry::Server().StartRound(PublishedRound().Order());
}

void AnalyticUserListner::ReceivePictureFinished(const ISessionData& data) {
    FinishPicture(data.PID(), PublishedRound());
}

void AnalyticUserListner::ReceiveGameCompleted(const ISessionData& /*data*/) {
    for (const auto& [order, round] : _match.Rounds()) {
        // A completed round had its report when it finished, and a second one would count it
        // twice.
        if (round->Completed()) continue;
        const std::vector<PictureStaticData>& pictures = round->Data().Pictures;
        // The number of finished pictures is also the index of the first unfinished one. With one
        // of three finished, those at 1 and 2 are reported; a round that never began reports all
        // of its pictures.
        for (std::size_t i = round->PicturesFinished(); i < pictures.size(); ++i) {
            FinishPicture(pictures[i].ResourceID, *round);
        }
        // Comes after the round's pictures, as it does in live play.
        FinishRound(*round);
    }
}

void AnalyticUserListner::FinishPicture(const std::string& picId, const IRoundDataReadonly& round) const {
    const GameUser& player = _match.User();
    // The bots' figures come from the round passed in, which for a match that ended early need not
    // be the published one.
    const PictureResult bot1 = ResultOnPicture(round, 1, picId);
    const PictureResult bot2 = ResultOnPicture(round, 2, picId);
    Entry::Server().FinishPicture({
        .type = _match.Data().Type,
        .picId = picId,
        .medals = CountOf(player.PictureScores(), picId),
        .hints = CountFlags(player.UsedHints(), picId),
        .spendCoins = CountOf(round.CoinsForFines(), picId),
        .hintCoins = CountOf(round.CoinsForHints(), picId),
        .wrongClicks = CountOf(round.MissclicksCount(), picId),
        .foundedDifferences = Bits(player.FoundedDifferences(), picId),
        .showenDifs = Bits(player.UsedHints(), picId),
        .bot_1_g_medals = bot1.RoundMedals,
        .bot_2_g_medals = bot2.RoundMedals,
        .bot_1_found_differences = bot1.Finds,
        .bot_2_found_differences = bot2.Finds,
        .bot_1_is_opened_difference = bot1.Found,
        .bot_2_is_opened_difference = bot2.Found,
    });
}

void AnalyticUserListner::FinishRound(const IRoundDataReadonly& round) const {
    console::Warning("Finish Round Api Sending...");
    const RoundResult player = ResultInRound(round, kPlayerId);
    const RoundResult bot1 = ResultInRound(round, 1);
    const RoundResult bot2 = ResultInRound(round, 2);
    // Not the player's total, which until this round is played is still that of the one before.
    int medals = 0;
    // Adds up the player's medals for this round's pictures alone. Pictures worth 3 and 2 give 5,
    // whatever was scored in other rounds.
    for (const PictureStaticData& picture : round.Data().Pictures) {
        medals += CountOf(_match.User().PictureScores(), picture.ResourceID);
    }
    Entry::Server().FinishRound({
        .medalsCount = medals,
        .starsCount = round.PicturesFinished(),
        .total_g_medals = medals,
        .place = player.Place,
        .bot_1_total_differences = bot1.Finds,
        .bot_2_total_differences = bot2.Finds,
        .bot_1_total_medals = bot1.Medals,
        .bot_2_total_medals = bot2.Medals,
        .bot_1_place = bot1.Place,
        .bot_2_place = bot2.Place,
        .total_wrong_clicks = round.MissclicksCountTotal(),
        .total_spent_coins_fines = Total(round.CoinsForFines()),
        .total_differences = player.Finds,
        .total_spent_coins_hints = Total(round.CoinsForHints()),
        .total_g_stars = round.PicturesFinished(),
        .total_hints = round.HintsUsedTotal(),
        .round_order = round.Order(),
    });
}

}  // namespace keeneye

/*
 * Answers questions about a round through its read-only interface, so it works for any
 * implementation of it. The functions either take a round or read the published one from
 * `DynamicData`, and none of them changes it. `Standings` sorts a copy, which leaves the round's
 * own ranking as it was.
 */
#include "game/match/state/round_state.h"

#include <algorithm>
#include <tuple>

#include "game/data/dynamic_data.h"
#include "game/frame/entry.h"
#include "game/match/state/game_user.h"

namespace keeneye {

int Total(const PictureCounts& counts) {
    int total = 0;
    for (const auto& [picture, count] : counts) total += count;
    return total;
}

int CountOf(const PictureCounts& counts, const std::string& pictureId) {
    // `find` instead of `[]`, which could not add an entry to a const map.
    const auto count = counts.find(pictureId);
    return count == counts.end() ? 0 : count->second;
}

const IRoundDataReadonly& PublishedRound() {
    return *Entry::DynamicData().RoundData;
}

GameUser* FindParticipant(const IRoundDataReadonly& round, int id) {
    const auto user = std::ranges::find(round.Users(), id, &GameUser::ID);
    return user == round.Users().end() ? nullptr : *user;
}

std::vector<GameUser*> Standings(const IRoundDataReadonly& round) {
    std::vector<GameUser*> users = round.Users();
    std::ranges::sort(users, {}, [](const GameUser* user) {
        // False sorts before true, hence the negated `IsWinner` that puts the winner first
        // whatever the finds. The id settles ties, so the order is the same on each call.
        return std::tuple(!user->IsWinner(), -user->DifferencesFoundedTotalForCurrentRound(), user->ID);
    });
    return users;
}

int PlayerDeficit() {
    const IRoundDataReadonly& round = PublishedRound();
    const int playerFinds = round.User().DifferencesFoundedTotalForCurrentRound();
    // Starting at 0 keeps the result from going negative. If the player has 4 finds and the others
    // 6 and 3, the answer is 2.
    int lead = 0;
    for (const GameUser* user : round.Users()) {
        lead = std::max(lead, user->DifferencesFoundedTotalForCurrentRound() - playerFinds);
    }
    return lead;
}

}  // namespace keeneye

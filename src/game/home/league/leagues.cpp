/*
 * Answers questions about leagues from the loaded content and the player's profile, and ranks
 * season tables. Nothing is cached, so each call reflects the content of that moment.
 */
#include "game/home/league/leagues.h"

#include <algorithm>

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/match/players.h"
#include "game/ui/kit/kit.h"
#include "game/ui/shown_nickname.h"

namespace keeneye {

int CurrentLeagueId() {
    const std::optional<CurrentLeague>& league = Entry::Content().Profile.League.Current;
    return league ? league->LeagueId : 0;
}

int TopStarsBonus(const LeagueData& league) {
    // The first entry belongs to the leader; a league without entries gives 0.
    return league.StarsBonus.empty() ? 0 : league.StarsBonus.front();
}

const VanityData* VanityOpenedBy(int leagueId) {
    const std::vector<VanityData>& items = Entry::Content().Vanity;
    // Items that no league opens hold an empty optional and never match.
    const auto found = std::ranges::find(items, std::optional(leagueId), &VanityData::LeagueToOpen);
    return found == items.end() ? nullptr : &*found;
}

SpritePtr BestIconOf(const VanityData* item) {
    if (!item || item->Grades.empty()) return nullptr;
    return kit::SpriteOf(std::ranges::max_element(item->Grades, {}, &VanityGrade::GradeIndex)->IconResId);
}

std::vector<LeagueBot> Ranked(const std::vector<LeagueBot>& entries) {
    std::vector<LeagueBot> ranked;
    for (const LeagueBot& entry : entries) {
        // Inserting after all entries of an equal or higher score keeps ties in order: 50, 70, 50
        // becomes 70, the first 50, the second 50.
        ranked.insert(std::ranges::upper_bound(ranked, entry.Score, std::greater(), &LeagueBot::Score), entry);
    }
    return ranked;
}

std::vector<LeagueBot> RankedWithPlayer(std::vector<LeagueBot> rivals, int playerScore, int playerLeagueId) {
    LeagueBot player{PlayerProfile(), playerScore, true};
    player.LeagueId = playerLeagueId;
    player.Nickname = ShownNickname(player.Nickname, "you_label");
    // Added last, which is what puts the player below equal rivals.
    rivals.push_back(std::move(player));
    return Ranked(rivals);
}

}  // namespace keeneye

/*
 * Answers questions about the profile from its stored fields, deriving the server's clock from the
 * device's on each call.
 */
#include "game/data/profile_data.h"

#include <algorithm>

#include "game/data/content.h"
#include "game/data/parsers.h"
#include "game/frame/entry.h"

namespace keeneye {

LevelPtr ProfileData::CurrentLevel() const {
    return Levels.empty() ? nullptr : *std::ranges::min_element(Levels, {}, &LevelStaticData::Id);
}

// With a last match at 1000, a pause of 300 and a server clock of 1100, 200 seconds remain.
double ProfileData::MatchAwaitTime() const {
    const double nextMatch = static_cast<double>(LastMatchTime) + Entry::Content().Balance.TimeBetweenMatches;
    return nextMatch - UtcNow().time_since_epoch().count();
}

UtcTime ProfileData::UtcNow() const {
    return Time::Utc() + Seconds(ServerTimeDeviation);
}

bool MatchPayments::HasFine(int lockId) const {
    return std::ranges::count(Fines, lockId) > 0;
}

const ProfileGirlData* ProfileData::FindGirl(int id) const {
    return FindBy(Girls, &ProfileGirlData::Id, id);
}

}  // namespace keeneye

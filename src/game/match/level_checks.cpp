/*
 * Guards the start of a level in two steps: CheckPlayable rejects level data that cannot make a
 * match, and CheckBundles waits until the packs of its pictures have loaded. Both report failure
 * by throwing.
 */
#include "game/match/level_checks.h"

#include <set>

#include "engine/core/unicode.h"
#include "game/frame/asset_bundle_manager.h"
#include "game/frame/entry.h"

namespace keeneye {

namespace {

constexpr Seconds kSlowLoadTime = 15s;
constexpr Seconds kLongestLoadTime = 60s;

std::vector<std::string> MissingPictures(const LevelStaticData& level) {
    std::vector<std::string> missing;
    Extensions::ForEachPicture(level, [&](const PictureStaticData& picture) {
        // Progress below 1 counts as missing, so a pack that is still loading is listed too.
        if (Entry::Bundles().GetLoadingProgressForBundle(picture.ResourceID) < 1) missing.push_back(picture.ResourceID);
    });
    return missing;
}

}  // namespace

void CheckPlayable(const LevelStaticData& level) {
    const auto refuse = [&](const std::string& reason) {
        throw std::invalid_argument(Format("Level {0} can't be played: {1}", level.Id, reason));
    };
    if (level.Rounds.empty()) refuse("it has no rounds");
    for (const RoundStaticData& round : level.Rounds) {
        if (round.Pictures.empty()) refuse(Format("round {0} has no pictures", round.Order));
        // A new set for each round: a picture may return in another round, but not within the same
        // one.
        std::set<std::string> seen;
        for (const PictureStaticData& picture : round.Pictures) {
            const std::string& id = picture.ResourceID;
            if (!seen.insert(id).second) refuse(Format("round {0} repeats {1}", round.Order, id));
            if (picture.Differences.empty()) refuse(id + " has no differences");
        }
    }
}

// Takes the pointer by value, so that the routine keeps its own copy across the frames it waits.
Routine CheckBundles(LevelPtr level) {
    Entry::Bundles().PreloadLevel(*level);
    const Seconds start = Time::Now();
    for (;;) {
        co_await NextFrame();
        const std::vector<std::string> missing = MissingPictures(*level);
        if (missing.empty()) co_return;

        const Seconds loadTime = Time::Now() - start;
        // From 15 seconds on it names the missing pictures but goes on waiting; only at 60 does it
        // give up. Since `missing` is checked first, packs that arrive in that last frame still
        // count.
        if (loadTime >= kSlowLoadTime) {
            Entry::LogFormat(LogErrorType::CriticalError, "Can't load level with ID {0}", level->Id);
            for (const std::string& id : missing) {
                Entry::Log(LogErrorType::CriticalError, "can't load picture " + unicode::ToLower(id));
            }
        }
        if (loadTime >= kLongestLoadTime) throw PacksTimedOut(Format("Gave up on the packs of level {0}", level->Id));
    }
}

}  // namespace keeneye

#include "game/match/sessions/user_logic.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/match/state/game_user.h"

namespace keeneye {

namespace {

/// Seconds of thought gained by a tick, and a tick's length at the normal pace.
constexpr float UPDATE_TIME = 0.5f;
/// The gap in finds at which the pace reaches its limit.
constexpr int DIFFERENCES_FOR_ODDS = 3;
constexpr float kMostPaceChange = 0.5f;
constexpr std::size_t kDifficulties = 3;

constexpr float kLeastEffortToFind = 0.2f;
constexpr float kLeastEffortForType = 0.75f;

/// Draws the effort that a find takes, as a share of the longest think time: a part of it skill, a part luck.
float DrawEffort(float least) {
    const float skill = Random().Range(least, 1.f);
    return skill + Random().Range(-0.2f, 0.5f);
}

}  // namespace

FakeUserSession::UserLogic::UserLogic(FakeUserSession& session) : _session(session) {
    const std::vector<int>& times = Entry::Content().Balance.BotDifficultyTime;
    for (std::size_t i = 0; i + 1 < times.size() && _windows.size() < kDifficulties; i += 2) {
        _windows.push_back({static_cast<float>(times[i]), static_cast<float>(times[i + 1])});
    }
}

Routine FakeUserSession::UserLogic::Think() {
    float thinkTime = 0;
    _session.InternalTimescale = CheckForUserProgress();
    while (_session.IsActive()) {
        co_await Wait(Seconds(UPDATE_TIME / _session.InternalTimescale / _session.Timescale));
        if (_session.IsStill()) continue;

        thinkTime += UPDATE_TIME;
        if (CanTryFind(thinkTime) && _session.TryFind(DifferenceType::HARD)) thinkTime = 0;
        _session.InternalTimescale = CheckForUserProgress();
    }
}

bool FakeUserSession::UserLogic::CanTryFind(float thinkTime) const {
    const auto difficulty = static_cast<std::size_t>(_session.PictureData()->Difficulty);
    if (difficulty >= _windows.size()) return false;
    const ThinkWindow& window = _windows[difficulty];
    return thinkTime > window.Min && DrawEffort(kLeastEffortToFind) < thinkTime / window.Max;
}

float FakeUserSession::UserLogic::CheckForUserProgress() const {
    const IRoundData& round = _session.Round();
    const int gap = FindParticipant(round, _session.UID())->DifferencesFoundedTotalForCurrentRound() -
                    round.User().DifferencesFoundedTotalForCurrentRound();
    // Being one find behind is no reason to hurry.
    if (gap == -1) return 1;
    const auto odds = static_cast<float>(std::clamp(gap, -DIFFERENCES_FOR_ODDS, DIFFERENCES_FOR_ODDS));
    return 1 - kMostPaceChange * odds / DIFFERENCES_FOR_ODDS;
}

DifferenceType FakeUserSession::UserLogic::GetFoundedDifferenceType(float thinkTime) const {
    for (std::size_t i = 0; i < _windows.size(); ++i) {
        const auto type = static_cast<DifferenceType>(i);
        const ThinkWindow& window = _windows[i];
        const bool inWindow = thinkTime > window.Min && (thinkTime <= window.Max || type == DifferenceType::HARD);
        if (inWindow && DrawEffort(kLeastEffortForType) < thinkTime / window.Max) return type;
    }
    return DifferenceType::NONE;
}

}  // namespace keeneye

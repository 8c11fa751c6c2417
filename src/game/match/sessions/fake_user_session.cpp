/*
 * Plays a round on a bot's behalf. `Start` opens the first picture and then waits on `Think`,
 * which calls `TryFind` when enough thought has gathered. Each find leaves `_notFounded`, and the
 * one that empties it finishes the picture and opens the next or ends the round. Pictures are read
 * from `Round()`, so `BeginRound` has to come first.
 */
#include "game/match/sessions/fake_user_session.h"

#include "engine/core/random.h"
#include "game/match/sessions/user_logic.h"
#include "game/match/state/round_state.h"

namespace keeneye {

namespace {

constexpr Seconds kHoldTime = 300s;

}  // namespace

Routine FakeUserSession::Start(Ref<IRoundData> round) {
    BeginRound(round);
    StartPicture(0);
    UserLogic logic(*this);
    co_await logic.Think();
}

void FakeUserSession::Reset() {
    AbstractUserSession::Reset();
    // The end of a round closes the shop without its callbacks.
    Timescale = 1;
}

bool FakeUserSession::TryFind(DifferenceType type) {
    if (const auto candidates = NotFounded(type); !candidates.empty()) {
        // With one difference left and a candidate at hand, that candidate is the last one. A last
        // difference easier than `type` gives no candidates here, so the loop below takes it
        // without a hold.
        if (!_canWinUser && IsOnLastPicture() && _notFounded.size() == 1) {
            HoldLastDifference();
            return false;
        }
        RemoveRandomDifference(type, candidates);
        return true;
    }
    for (const DifferenceType easier : {DifferenceType::EASY, DifferenceType::MEDIUM}) {
        if (const auto candidates = NotFounded(easier); easier < type && !candidates.empty()) {
            RemoveRandomDifference(easier, candidates);
            return true;
        }
    }
    return false;
}

void FakeUserSession::StartPicture(std::size_t index) {
    const PictureStaticData& picture = Round().Data().Pictures.at(index);
    _pictureIndex = index;
    _notFounded = picture.Differences;
    OnPictureStart(picture);
}

std::vector<DifferenceData> FakeUserSession::NotFounded(DifferenceType type) const {
    std::vector<DifferenceData> differences = _notFounded;
    std::erase_if(differences, [&](const DifferenceData& difference) {
        return static_cast<int>(difference.Difficulty) != static_cast<int>(type);
    });
    return differences;
}

bool FakeUserSession::IsOnLastPicture() const {
    return _pictureIndex + 1 == Round().Data().Pictures.size();
}

void FakeUserSession::HoldLastDifference() {
    Pause(PauseReason::Hold);
    // A later round waits out what is left of the first hold.
    if (_hold.IsActive()) return;
    // The callback takes no difference itself but leaves that to a later `TryFind`. `_canWinUser`
    // then stays true, so later rounds start no new hold.
    _hold = tween::After(_lifetime, kHoldTime, [this] {
                _canWinUser = true;
                // Only the hold ends: a bot that waits for the network, or for the beaten player's answer, waits on.
                Continue(PauseReason::Hold);
            }).InRealTime();
}

void FakeUserSession::RemoveRandomDifference(DifferenceType type, const std::vector<DifferenceData>& differences) {
    const int index = differences[Random().Range(0, static_cast<int>(differences.size()))].Id;
    std::erase_if(_notFounded, [&](const DifferenceData& difference) { return difference.Id == index; });
    // `Id` counts from 0 and announced ids from 1: `Id` 2 goes out as 3, for which `GameUser` sets
    // flag 2.
    SetFind(index + 1, type);
    NotifyDifferenceFound();
    if (!_notFounded.empty()) return;

    // Comes before `StartPicture`, while the session still names the finished picture.
    NotifyPictureFinished();
    if (IsOnLastPicture()) {
        NotifyRoundFinished();
    } else {
        StartPicture(_pictureIndex + 1);
    }
}

}  // namespace keeneye

/*
 * Keeps one participant's clock, pauses and latest event, and passes events on. Beginning a round
 * creates the timer, and each picture then winds it up. A find or a finished picture is noted in
 * the fields first, then reported to the round, then to the observers, who read those fields
 * through the session.
 */
#include "game/match/sessions/abstract_user_session.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/type_name.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/match/match_views.h"
#include "game/match/state/game_user.h"

namespace keeneye {

void AbstractUserSession::Pause(PauseReason reason) {
    // Each reason has its own bit. Offer (1) and Popup (16) together give 17; lifting Popup leaves
    // 1, so the timers stay stopped.
    _pauses |= Bit(reason);
    RunTimers(false);
}

void AbstractUserSession::Continue(PauseReason reason) {
    _pauses &= ~Bit(reason);
    RunTimers(!IsStill());
}

void AbstractUserSession::Hold(bool held) {
    // This may be called every frame with the same value, so the timers are touched only on a
    // change.
    if (std::exchange(_isHeld, held) != held) RunTimers(!IsStill());
}

void AbstractUserSession::RunTimers(bool run) {
    run ? _timerTween.Resume() : _timerTween.Pause();
}

void AbstractUserSession::Stop() {
    tween::KillAll(*this);
    StopAllRoutines();
}

// Clears only the record of the last event. Pauses, the hold and the observers stay; the pauses
// are cleared when the next round begins.
void AbstractUserSession::Reset() {
    SetFind(-1, DifferenceType::NONE);
    _pictureId = "-1";
    _roundOrder = -1;
    _timeLeft = -1;
}

void AbstractUserSession::AddObserver(std::initializer_list<Ref<IObserver>> observers) {
    for (const Ref<IObserver>& observer : observers) {
        if (std::ranges::count(_listners, observer) == 0) _listners.push_back(observer);
    }
}

void AbstractUserSession::RemoveObserver(std::initializer_list<Ref<IObserver>> observers) {
    for (const Ref<IObserver>& observer : observers) std::erase(_listners, observer);
}

void AbstractUserSession::NotifyDifferenceFound() {
    Round().ReceiveDifference(*this);
    Notify(*this, &ISessionListner::ReceiveDifferenceFounded);
}

void AbstractUserSession::NotifyPictureFinished() {
    // Stored before anyone is told, so that the round and the observers read this picture's
    // remaining time from TimeLeft.
    _timeLeft = Round().StopTimerForPicture(UID(), PID());
    Round().ReceivePictureFinished(*this);
    Notify(*this, &ISessionListner::ReceivePictureFinished);
}

void AbstractUserSession::NotifyRoundFinished() {
    // RID gives -1 after a reset; from here it gives the order of the finished round.
    _roundOrder = Round().Order();
    Notify(*this, &ISessionListner::ReceiveRoundFinished);
}

void AbstractUserSession::NotifyRoundStarted() {
    Notify(*this, &ISessionListner::ReceiveRoundStarted);
}

// Observers have to hear the event before they are dropped.
void AbstractUserSession::NotifyGameCompleted(bool /*winner*/) {
    Notify(*this, &ISessionListner::ReceiveGameCompleted);
    RemoveAllObservers();
    Stop();
}

Ref<IUserView> AbstractUserSession::UserView() const {
    // Null before the first round, and when the round does not list this participant.
    const GameUser* user = _round ? FindParticipant(*_round, UID()) : nullptr;
    return user ? user->View() : nullptr;
}

void AbstractUserSession::BeginRound(Ref<IRoundData> round) {
    _round = round;
    _pauses = 0;
    OnStart();
    // Has to follow OnStart, which creates the timer. A hold outlasts the change of round, so a
    // held session begins with its timers stopped.
    RunTimers(!IsStill());
}

void AbstractUserSession::OnStart() {
    _timerTween = tween::Every(*this, 1s, [this] {
                      // Stops at 0. The starting values are whole seconds, so the count lands on
                      // it exactly.
                      if (_timerValue > 0) --_timerValue;
                  }).InRealTime();
}

void AbstractUserSession::OnPictureStart(const PictureStaticData& data) {
    // Keeps a pointer, not a copy, so the data must outlive its use by the session.
    _picture = &data;
    _pictureId = data.ResourceID;
    ResetPictureTimer(data);
}

void AbstractUserSession::SetFind(int differenceId, DifferenceType type) {
    _differenceId = differenceId;
    _lastDifferenceType = type;
}

// With times of 60, 45 and 30, difficulty 1 gives 45 and difficulty 7 gives 30. An empty list
// leaves the timer as it was.
void AbstractUserSession::ResetPictureTimer(const PictureStaticData& data) {
    const std::vector<int>& times = Entry::Content().Balance.TimesByDifficulty;
    if (times.empty()) return;
    // A difficulty that the list does not reach gets the last time in it.
    _timerValue = static_cast<float>(times[std::min(static_cast<std::size_t>(data.Difficulty), times.size() - 1)]);
}

void AbstractUserSession::ForEachObserver(const std::function<void(IObserver&)>& call) {
    // A copy: an observer may end the match, which empties the set.
    for (const Ref<IObserver>& entry : std::vector(_listners)) {
        // An earlier observer's reaction may have destroyed this one since the copy was made.
        if (!entry.IsAlive()) continue;
        IObserver& observer = *entry;
        try {
            call(observer);
        } catch (const std::exception& error) {
            console::Error(Format("An error occurred while trying to notify {0} about picture finish: {1}",
                                  TypeName(typeid(observer)), error.what()));
            console::Error("");  // In place of a stack trace, which an exception does not carry.
        }
    }
}

}  // namespace keeneye

#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/match/sessions/session_events.h"

namespace keeneye {

class IRoundData;

/// Keeps observers, each once, in the order in which they were added.
class IObservable {
public:
    virtual void AddObserver(std::initializer_list<Ref<IObserver>> observers) = 0;
    virtual void RemoveObserver(std::initializer_list<Ref<IObserver>> observers) = 0;
    virtual void RemoveAllObservers() = 0;

protected:
    virtual ~IObservable() = default;
};

/// Announces a participant's play: to the round first, then to the observers.
class ISession : public IObservable {
public:
    virtual void NotifyDifferenceFound() = 0;
    virtual void NotifyPictureFinished() = 0;
    virtual void NotifyRoundFinished() = 0;
    /// The last event: the observers are dropped after it, and the session stops.
    virtual void NotifyGameCompleted(bool winner) = 0;
};

/// Why a session's clocks stand still. Each reason is lifted by whoever laid it, and by nobody else.
enum class PauseReason : std::uint8_t {
    Offer,   ///< The round waits for the player's answer to being beaten, or has been decided.
    Outage,  ///< There is no network.
    Cover,   ///< The cover of the player's finished picture is up.
    Hold,    ///< A bot keeps back its last difference.
    Popup,   ///< A popup, a warning, the shop or an ad is over the pictures.
};

/// One participant's play of a match: its picture timer, and the events of its finds, pictures and rounds.
class AbstractUserSession : public Object, public virtual ISession, public virtual ISessionData {
public:
    /// Plays a round. It is started on the session itself, so that `Stop` ends it.
    virtual Routine Start(Ref<IRoundData> round) = 0;
    /// Holds the timers where they are, until every reason for a pause has been lifted. A reason is laid once, however
    /// often it is given, and `Continue` lifts only its own.
    void Pause(PauseReason reason);
    void Continue(PauseReason reason);
    /// Stops the timers too, while something outside the match keeps the player from the pictures. It lasts until
    /// lifted, whatever pauses come and go meanwhile.
    void Hold(bool held);
    /// Ends every timer and routine of the session.
    virtual void Stop();
    /// Forgets the last event, for the next round.
    virtual void Reset();

    bool IsPaused() const { return _pauses != 0; }
    bool IsPausedFor(PauseReason reason) const { return (_pauses & Bit(reason)) != 0; }
    /// Paused or held: the timers stand still.
    bool IsStill() const { return IsPaused() || _isHeld; }
    /// Seconds left on the current picture.
    float TimerValue() const { return _timerValue; }

    void AddObserver(std::initializer_list<Ref<IObserver>> observers) final;
    void RemoveObserver(std::initializer_list<Ref<IObserver>> observers) final;
    void RemoveAllObservers() final { _listners.clear(); }

    void NotifyDifferenceFound() override;
    void NotifyPictureFinished() override;
    void NotifyRoundFinished() override;
    void NotifyGameCompleted(bool winner) override;

    const std::string& PID() const final { return _pictureId; }
    int DID() const final { return _differenceId; }
    int RID() const final { return _roundOrder; }
    float TimeLeft() const final { return _timeLeft; }
    const PictureStaticData* PictureData() const final { return _picture; }
    DifferenceType LastDifferenceType() const final { return _lastDifferenceType; }
    Ref<IUserView> UserView() const final;

protected:
    /// The round being played. Throws before the first.
    IRoundData& Round() const { return *_round; }

    /// True from the start of a round until the session is stopped.
    bool IsPlaying() const { return _timerTween.IsActive(); }

    /// Takes up the round, with every pause of the round before lifted, and calls `OnStart`.
    void BeginRound(Ref<IRoundData> round);
    /// Starts the timers.
    virtual void OnStart();
    /// Lets the timers run or stops them, by whether the session is paused or held.
    virtual void RunTimers(bool run);
    /// Moves on to the picture and winds the timer up for it.
    void OnPictureStart(const PictureStaticData& data);
    /// Notes what the next `NotifyDifferenceFound` is about.
    void SetFind(int differenceId, DifferenceType type);
    void NotifyRoundStarted();

    /// Calls the event on every observer that is a `Listener`.
    template <class Listener, class Data>
    void Notify(const std::type_identity_t<Data>& data, void (Listener::*event)(const Data&)) {
        ForEachObserver([&](IObserver& observer) {
            if (auto* listener = dynamic_cast<Listener*>(&observer)) (listener->*event)(data);
        });
    }

private:
    static unsigned Bit(PauseReason reason) { return 1u << static_cast<unsigned>(reason); }
    void ResetPictureTimer(const PictureStaticData& data);
    /// An observer that throws is logged and does not keep the event from the others.
    void ForEachObserver(const std::function<void(IObserver&)>& call);

    std::vector<Ref<IObserver>> _listners;
    Ref<IRoundData> _round;
    Tween _timerTween;
    unsigned _pauses = 0;  ///< A bit for each `PauseReason` that is laid.
    bool _isHeld = false;
    float _timerValue = 0;

    std::string _pictureId;
    const PictureStaticData* _picture = nullptr;
    int _differenceId = 0;
    DifferenceType _lastDifferenceType = DifferenceType::EASY;
    int _roundOrder = 0;
    float _timeLeft = 0;
};

}  // namespace keeneye

#include "game/match/round_controller.h"

#include "engine/core/console.h"
#include "game/ads/ads_manager.h"
#include "game/frame/entry.h"
#include "game/match/match_views.h"
#include "game/match/sessions/abstract_user_session.h"
#include "game/match/state/game_user.h"
#include "game/match/vibration.h"
#include "game/media/sound_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {

bool RoundController::IsCompleted() const {
    return _round.Completed();
}

Routine RoundController::Play() {
    StartRoutine(KeepTime());
    for (GameUser* user : _round.Users()) {
        user->SetRoundData(_round.Data());
        AbstractUserSession& session = user->Session();
        session.AddObserver({this});
        session.StartRoutine(PlaySession(session));
        co_await NextFrame();
    }
    co_await WaitUntil([this] { return IsCompleted() || _failure; });
    if (_failure) std::rethrow_exception(_failure);
}

void RoundController::Dispose() {
    MarkDying();
    for (GameUser* user : _round.Users()) {
        AbstractUserSession& session = user->Session();
        session.Stop();
        session.Reset();
        session.RemoveObserver({this});
    }
}

void RoundController::StopAllFakeUsers() {
    for (GameUser* user : _round.Users()) {
        if (intExtention::IsBot(user->ID)) user->Session().Stop();
    }
}

void RoundController::ReceiveRoundFinished(const ISessionData& data) {
    Decide(data.UID());
}

void RoundController::ReceivePictureFinished(const ISessionData& data) {
    if (intExtention::IsBot(data.UID()) && HasBeatenPlayer(data)) OfferToPlayOn(data.UID());
}

Routine RoundController::PlaySession(Ref<AbstractUserSession> session) {
    try {
        co_await session->Start(_round);
    } catch (...) {
        _failure = std::current_exception();
    }
}

Routine RoundController::KeepTime() {
    // Every clock of the round, the bots' thoughts among them, runs only while the player can tap the pictures.
    // Each session is asked, not told of a change, since the start of its round lifts every pause it had.
    for (; !IsCompleted(); co_await NextFrame()) {
        const bool held = Entry::Tutorial().HoldsPlay();
        const bool covered = Entry::Popups().IsAnyOpen() || Entry::Ads().IsWatchingAds();
        for (GameUser* user : _round.Users()) {
            AbstractUserSession& session = user->Session();
            session.Hold(held);
            if (covered == session.IsPausedFor(PauseReason::Popup)) continue;
            covered ? session.Pause(PauseReason::Popup) : session.Continue(PauseReason::Popup);
        }
    }
}

bool RoundController::HasBeatenPlayer(const ISessionData& bot) const {
    // The player's session looks at its picture only twice a second, so ask the picture whether it is done.
    return _round.User().Session().PID() == bot.PID() && _round.View()->InProgress();
}

void RoundController::OfferToPlayOn(int botId) {
    // With its last picture the bot has won the round, and there is nothing left to sell.
    const int finds = FindParticipant(_round, botId)->DifferencesFoundedTotalForCurrentRound();
    if (finds == _round.DifferencesQuantity() || _offer.IsAlive()) return;

    console::Info("Значит бот обогнал игрока");
    PauseAll();
    Vibrate();
    Entry::Sound().PlaySound("fine_window");
    _offer = Entry::Popups().ShowPopup(UIpopupType::PLAYERBEATENPOPUP, {}, 1,
                                       Guarded([this](UIBasePopup&) { PlayOnAlone(); }),
                                       Guarded([this, botId](UIBasePopup&) { Decide(botId); }));
    if (!_offer) Decide(botId);
}

void RoundController::PlayOnAlone() {
    // The player has paid the fine, which raises the next one's price as a fine for misses does.
    _round.ReceiveMissPenaltyPayed(_round.User().Session());
    // Stopped, so that nothing of theirs runs on for the rest of the round.
    StopAllFakeUsers();
    for (GameUser* user : _round.Users()) {
        if (intExtention::IsBot(user->ID)) user->View()->Hide(true);
    }
    _round.User().Session().Continue(PauseReason::Offer);
}

void RoundController::Decide(int winnerId) {
    if (IsCompleted()) return;
    PauseAll();
    for (GameUser* user : _round.Users()) user->Session().Stop();
    _round.Complete(winnerId);
    if (_offer) _offer->OnCancel();
}

void RoundController::PauseAll() {
    for (GameUser* user : _round.Users()) user->Session().Pause(PauseReason::Offer);
}

}  // namespace keeneye

/*
 * Runs the player's round as a routine that builds a holder for each picture, then shows them in
 * order and polls each until it is no longer in progress. Taps arrive between polls through the
 * callbacks given in `MakeHolder`; they store what happened in the session before notifying,
 * because listeners read it from there. The same poll checks the network and, during an outage,
 * pauses the sessions of all the round's users. A one-second tween counts the time since the last
 * find or hint.
 */
#include "game/match/sessions/real_user_session.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "game/ads/ads_manager.h"
#include "game/data/balance_data.h"
#include "game/data/level_data.h"
#include "game/frame/entry.h"
#include "game/frame/static_consts.h"
#include "game/match/answer.h"
#include "game/match/match_views.h"
#include "game/match/state/game_user.h"
#include "game/match/vibration.h"
#include "game/media/sound_manager.h"
#include "game/media/visual_effect_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/ui_inform_popup.h"
#include "platform/device.h"
#include "platform/services.h"

namespace keeneye {

namespace {

constexpr Seconds kPicturePollInterval = 0.5s;
constexpr Seconds kNoInternetPollInterval = 0.3s;

bool IsOnline() {
    return Entry::Services().device.IsNetworkReachable();
}

// Either button ends the wait. If the network is still away by then, the loop in
// `CheckInternetConnection` shows the warning again.
Routine ShowNoInternet() {
    Answer closed;
    ShowWarning({"warning_label", "no_connection_description", closed.Yes(), closed.No()});
    do {
        co_await Wait(kNoInternetPollInterval);
    } while (!closed.IsOver());
}

}  // namespace

RealUserSession::RealUserSession(IGameView& window) : _window(window) {}

Routine RealUserSession::Start(Ref<IRoundData> round) {
    const std::vector<PictureStaticData>& pictures = round->Data().Pictures;
    std::vector<Ref<IPictureHolderView>> holders;
    for (const PictureStaticData& picture : pictures) {
        holders.emplace_back(MakeHolder(picture));
        // Spreads the building over frames. With four pictures the round begins four frames later,
        // once every holder exists.
        co_await NextFrame();
    }

    BeginRound(round);
    NotifyRoundStarted();
    if (Entry::Tutorial().IsFirstMatch) holders.front()->StartFirstMatchHints();
    for (std::size_t i = 0; i < pictures.size(); ++i) co_await PlayPicture(holders[i], &pictures[i]);
    NotifyRoundFinished();
}

void RealUserSession::RunTimers(bool run) {
    AbstractUserSession::RunTimers(run);
    // Keeps time in which the session's timers stand still from counting as lag.
    run ? _lagTween.Resume() : _lagTween.Pause();
}

void RealUserSession::Reset() {
    AbstractUserSession::Reset();
    _lastUIDifference = nullptr;
    _lastUsedHintId = -1;
}

void RealUserSession::NotifyDifferenceFound() {
    AbstractUserSession::NotifyDifferenceFound();
    EndLag();
    Entry::Sound().PlaySound("green_frame");
    Round().ResetMissclicks();
}

void RealUserSession::NotifyPictureFinished() {
    AbstractUserSession::NotifyPictureFinished();
    Entry::Sound().PlaySound("next_pic");
    Round().ResetMissclicks();
    Round().ResetMissclickWarnings();
    // An ad between pictures needs another picture to follow, so none is shown once the finished
    // count equals the round's picture count.
    if (Round().PicturesFinished() != std::ssize(Round().Data().Pictures)) {
        ShowInterstitialAt(AdPlaces::INTERSTITIAL_BETWEEN_PIC, AdsType::InterstitialBetweenPic);
    }
}

void RealUserSession::NotifyRoundFinished() {
    AbstractUserSession::NotifyRoundFinished();
    Round().ResetMissclicks();
    Round().ResetMissclickWarnings();
}

void RealUserSession::NotifyHintUsed() {
    EndLag();
    // A hint arrives without its holder, so the view that `PlayPicture` gave the round is used. It
    // is set before notifying, for listeners that read `PictureView`.
    _pictureView = Round().View();
    Notify(*this, &IRealSessionListener::ReceiveHintUsed);
}

void RealUserSession::NotifyLag() {
    // The tween calls this on each tick past the limit; `exchange` returns the old flag, so only
    // the first call notifies until `EndLag` clears it.
    if (!std::exchange(_lagging, true)) Notify(*this, &IRealSessionListener::ReceiveLag);
}

void RealUserSession::OnStart() {
    AbstractUserSession::OnStart();
    _lagTween = tween::Every(*this, 1s, [this] {
                    if (++_lagTimer >= StaticConsts::COUNTDOWN_BEFORE_HINT) NotifyLag();
                }).InRealTime();
}

template <class Handler>
auto RealUserSession::WhilePlaying(Handler handler) {
    // `IsPlaying` is asked when the tap comes, not when the handler is wrapped, which happens
    // before the round begins. `handler` is captured by value because the caller's lambdas are
    // gone by then.
    return Guarded([this, handler](const auto&... arguments) {
        if (IsPlaying()) handler(arguments...);
    });
}

IPictureHolderView& RealUserSession::MakeHolder(const PictureStaticData& picture) {
    const Ref<IPictureHolderView> holder = _window->GetPictureHolder(picture);
    const auto onFound = [this, holder](const std::string&, const IDifferenceView& found) {
        ReceiveFind(holder, found);
    };
    const auto onMiss = [this] { ReceiveMissclick(); };
    const auto onHint = [this](const std::string& pictureId, int differenceId) {
        // `GameUser::ReceiveHint` pairs the hint's id with the current `PID`, so a hint from
        // another picture would mark the wrong flag.
        if (pictureId == PID()) ReceiveHint(differenceId);
    };
    holder->Initialize(picture, WhilePlaying(onFound), WhilePlaying(onMiss), WhilePlaying(onHint)).Enable(false);
    return *holder;
}

Routine RealUserSession::PlayPicture(Ref<IPictureHolderView> holder, const PictureStaticData* picture) {
    Round().SetView(holder);
    holder->Enable(true);
    _window->SetFooterDifferencesCount(static_cast<int>(picture->Differences.size()));
    _window->SetPictureData(*picture);
    OnPictureStart(*picture);

    while (_window->HasUncompletedAnimations()) co_await NextFrame();
    // The end of a picture is noticed at the next poll, up to half a second late, or after an
    // outage that began meanwhile.
    while (holder->InProgress()) {
        co_await CheckInternetConnection();
        co_await Wait(kPicturePollInterval);
    }
    NotifyPictureFinished();
}

Routine RealUserSession::CheckInternetConnection() {
    if (IsOnline()) co_return;
    // The cover of a finished picture may lift meanwhile, and a bot's hold may end: the round stands still all the
    // same.
    for (GameUser* user : Round().Users()) user->Session().Pause(PauseReason::Outage);
    while (!IsOnline()) co_await ShowNoInternet();
    for (GameUser* user : Round().Users()) user->Session().Continue(PauseReason::Outage);
}

void RealUserSession::ReceiveFind(Ref<IPictureHolderView> holder, const IDifferenceView& difference) {
    _pictureView = holder;
    _lastUIDifference = difference.Transform();
    // Unlike a bot's `Id`, this id already counts from 1.
    SetFind(difference.ID(), difference.Type());
    NotifyDifferenceFound();
}

void RealUserSession::ReceiveMissclick() {
    Vibrate();
    Entry::VFX().SpawnFX("miss_effect", Engine::Current().Input().PointerPosition(), kWhite);
    Entry::Sound().PlaySound("miss");

    // The round hears of the miss before the tutorial check, so a first match still reports misses
    // and is only spared the penalty.
    if (!Round().ReceiveMissclick(*this)) return;
    if (Entry::Tutorial().IsFirstMatch) return;
    // The callback is wrapped too: a penalty that runs out after play has stopped is not reported
    // as paid.
    _window->EnableMissPenalty(StaticConsts::PENALTY_DURATION,
                               WhilePlaying([this] { Round().ReceiveMissPenaltyPayed(*this); }));
}

void RealUserSession::ReceiveHint(int differenceId) {
    // Stored first, because the round gets this session as its data and the id is read from it.
    _lastUsedHintId = differenceId;
    Round().ReceiveHint(*this);
    NotifyHintUsed();
}

void RealUserSession::EndLag() {
    // Both must be cleared. A count left at 12 would report lag again on the next tick, and a flag
    // left set would silence every later lag.
    _lagging = false;
    _lagTimer = 0;
}

}  // namespace keeneye

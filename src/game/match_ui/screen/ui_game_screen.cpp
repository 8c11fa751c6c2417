/*
 * Runs the match window by turning session events into changes of the scoreboard, header, stars
 * and hint controls. SetRoundData empties the picture stack and GetPictureHolder fills it. When
 * the player finishes a picture, the session is paused, the check mark is shown, the time left is
 * turned into medals and the stack scrolls on. The counter behind HasUncompletedAnimations is
 * raised once for each such picture and lowered once by ConvertTimeLeft, so it returns to zero
 * only when the medals are done.
 */
#include "game/match_ui/screen/ui_game_screen.h"

#include <algorithm>

#include "game/ads/ads_manager.h"
#include "game/ads/video_button.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/match/amounts.h"
#include "game/match/gameplay_manager.h"
#include "game/match/sessions/abstract_user_session.h"
#include "game/match/state/game_user.h"
#include "game/match/state/level_state.h"
#include "game/match/state/round_state.h"
#include "game/match_ui/screen/hud/footer_picture_progress.h"
#include "game/match_ui/screen/hud/picture_counter.h"
#include "game/match_ui/screen/hud/quest_strip.h"
#include "game/match_ui/screen/hud/ui_gameplay_lock.h"
#include "game/match_ui/screen/hud/ui_gameplay_stars.h"
#include "game/match_ui/screen/leave_match.h"
#include "game/match_ui/screen/picture/picture_arrangement.h"
#include "game/match_ui/screen/picture/ui_picture_animation.h"
#include "game/match_ui/screen/picture/ui_picture_holder.h"
#include "game/match_ui/screen/scoreboard/ui_rank_manager.h"
#include "game/match_ui/screen/scoreboard/ui_score_element.h"
#include "game/media/effects/ui_medal_conversion_effect.h"
#include "game/media/sound_manager.h"
#include "game/media/visual_effect_manager.h"
#include "game/tutorial/guided_screens.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {
namespace {

constexpr Seconds kStarsFillTime = 0.3s;
constexpr Seconds kScorePulseTime = 0.1s;
constexpr float kFindPulse = 1.05f, kMedalPulse = 1.1f;
constexpr Seconds kScrollDelay = 1.25s, kScrollTime = 0.75s;
/// How long the check mark stays: on a timed level, long enough for the medals to be counted.
constexpr Seconds kTimedCoverTime = 5s, kUntimedCoverTime = 1s;

int PictureCount() {
    return static_cast<int>(PublishedRound().Data().Pictures.size());
}

bool IsLastOfRound(const PictureStaticData& picture) {
    // Compares the orders rather than the positions, so the list need not be sorted. With orders
    // 1, 2 and 3, only the picture with 3 passes.
    return std::ranges::none_of(PublishedRound().Data().Pictures,
                                [&](const PictureStaticData& other) { return other.Order > picture.Order; });
}

/// The first match keeps the hint button back until one difference of the second picture is left.
bool IsTimeForHints(const PictureStaticData& picture) {
    // The flags that are false are the differences not yet found. With five flags of which four
    // are true the count is 1, and the hint button may appear. The order is tested first, so the
    // flags are looked up for the second picture only.
    return picture.Order == 2 &&
           std::ranges::count(PublishedLevel().User().FoundedDifferences().at(picture.ResourceID), false) == 1;
}

}  // namespace

void UIGameScreen::Initialize(UIGameScreenController* controller) {
    UIBaseWindow::Initialize(controller);
    const Content& content = Entry::Content();
    _testPicID->SetActive(content.Profile.IsTestUser);
    Entry::Sound().PlaySound("open_round");

    _adButton->Initialize("tap_click", [] { Entry::Ads().ShowRewardedVideo(AdsType::GameScreen); });
    ShowAdButton();
    _hintButton->Initialize([this] { OnHintClick(); });
    _questButton->SetActive(!Entry::Tutorial().IsFirstMatch);
    _hintButton->SetActive(!Entry::Tutorial().IsFirstMatch);
    guide::MatchScreen(*_pictureTransform->Parent(), *_hintButton);

    // The caption joins a translated word with the level's id, so it has to be put together again
    // after each change of language.
    const auto showEpisode = [this] {
        _episodeLabel->SetText(Format("{0} {1}", Entry::Locale().Get("episode_label"), PublishedLevel().Data().Id));
    };
    showEpisode();
    Entry::Locale().OnLocalizationLanguageChanged.Subscribe(*this, showEpisode);
    // The one hint that the first match offers is free.
    _hintCostLabel->SetText(std::to_string(Entry::Tutorial().IsFirstMatch ? 0 : content.Balance.OpenHintCosts));
}

void UIGameScreen::OnDestroy() {
    // onEnd in ConvertTimeLeft normally removes the effect; a window that goes away in the middle
    // of the animation has to do it here.
    if (_conversion) _conversion->RemoveEffect();
}

void UIGameScreen::Refresh() {
    _questStrip->Refresh();
    ShowAdButton();
}

void UIGameScreen::ShowAdButton() {
    _adButton->SetActive(Entry::Content().Balance.HasAdPlace(AdPlaces::PROMPT_REWARD) && HasVideosLeft());
}

void UIGameScreen::ShowPreviousWindow() {
    AskToLeaveMatch(UIpopupType::INFORM);
}

Node& UIGameScreen::HintButtonTransform() const {
    return *_hintButton;
}

void UIGameScreen::SetRoundData(const RoundStaticData& round) {
    // Completed rather than killed, for it holds the input lock.
    _scroll.Complete();
    // A round that was given up to a rival has ended without a session finishing it.
    DisableHintPointer();
    _pictureTransform->DestroyChildren();
    // The scrolling of the last round left the stack displaced, while the first picture of the new
    // one has to be in view.
    _pictureTransform->Position = Vec2(0);

    _stars->Initialize(static_cast<int>(round.Pictures.size()));
    // AdvanceHeader passes this index on and then raises it: the header gets 0 here, and 1 once
    // the first picture is finished. Hence the reset has to come before the call.
    _currentPictureIndex = 0;
    AdvanceHeader();
    SetPictureData(round.Pictures.front());
}

void UIGameScreen::SetFooterDifferencesCount(int totalDifferences) {
    _currentPictureProgress->Set(totalDifferences);
}

void UIGameScreen::EnableMissPenalty(int duration, Action onPayed) {
    // The count of warnings is only read here, not lowered. While some are left, a miss costs a
    // lock of the given duration and onPayed is dropped without being called. After that the popup
    // decides: one callback runs onPayed, the other ends the match with kNobody as the winner.
    if (PublishedRound().MissclickWarningsLeft() > 0) {
        Entry::Sound().PlaySound("warning");
        return _lock->Lock(duration);
    }
    Entry::Sound().PlaySound("fine_window");
    Entry::Popups().ShowPopup(
        UIpopupType::PENALTY_POPUP, {}, 1, [onPayed = std::move(onPayed)](UIBasePopup&) { onPayed(); },
        [](UIBasePopup&) { Entry::Game().ForceGameComplete(kNobody); });
}

void UIGameScreen::SetPictureData(const PictureStaticData& data) {
    _testPicID->SetText(data.ResourceID);
}

IUserView& UIGameScreen::GetPlayerView(GameUser& user) {
    _rankManager->RegisgerUserView(user);
    Node& row = _rankManager->Root().AddChild(Format("row_{0}", user.ID), {}, UIScoreElement::kSize);
    if (intExtention::IsBot(user.ID)) return row.AddComponent<UIBotScoreElement>();
    return row.AddComponent<UIUserScoreElement>();
}

IPictureHolderView& UIGameScreen::GetPictureHolder(const PictureStaticData& pic) {
    // Holders are children of the scrolling stack, so they move with it and are destroyed with it
    // when SetRoundData starts the next round. References to them must not be kept beyond that.
    auto& holder = _pictureTransform->Add<UIPictureHolder>(Format("picture_{0}", pic.Order));
    _arrangement->Place(holder, pic.Order);
    return holder;
}

void UIGameScreen::Remove(GameUser& user) {
    _rankManager->RemoveView({&user});
}

void UIGameScreen::ReceiveLag(const IRealSessionData&) {
    // An earlier poll is stopped first, so that repeated lag events leave one routine running and
    // DisableHintPointer can stop it through the single handle.
    _hintPointerPoll.Stop();
    _hintPointerPoll = StartRoutine(TryActiveHintPointer());
}

void UIGameScreen::ReceiveDifferenceFounded(const ISessionData& data) {
    // This comes before the check for bots and runs in every match, because the test reads the
    // player's own flags. Where the button is already active, activating it changes nothing.
    if (data.PictureData() && IsTimeForHints(*data.PictureData())) _hintButton->SetActive(true);
    _rankManager->UpdateRankings();
    _currentPictureProgress->ReceiveDifferenceFounded(data.UID(), data.DID());
    // The rankings and the footer follow everybody's finds; the pointer, the stars and the score
    // pulse below belong to the player alone.
    if (intExtention::IsBot(data.UID())) return;

    DisableHintPointer();
    _stars->UpdateProgress(PublishedRound().Progress(), kStarsFillTime, 0);
    kit::Pulse(data.UserView()->ScoreTransform(), nullptr, kFindPulse, kScorePulseTime);
    PublishedRound().User().UpdateScoreView();
}

void UIGameScreen::ReceivePictureFinished(const ISessionData& data) {
    if (intExtention::IsBot(data.UID())) return;
    const PictureStaticData& picture = *data.PictureData();
    const bool endsRound = IsLastOfRound(picture);
    const bool endsMatch = endsRound && PublishedRound().IsLast();
    const bool timed = PublishedLevel().WithTimer();

    AbstractUserSession& session = PublishedLevel().User().Session();
    // The pause lasts until the check mark's callback continues the session with the same reason,
    // so the two reasons have to match.
    session.Pause(PauseReason::Cover);
    // Raised before Show, because onMiddle leads to ConvertTimeLeft, which lowers it again.
    ++_uncompletedAnimationCounter;
    // The time is copied now, since the callback runs later and must not reach back into data. An
    // untimed level gives 0, for which ConvertTimeLeft plays no effect.
    const auto onMiddle = [this, endsMatch, timeLeft = Seconds(timed ? data.TimeLeft() : 0)] {
        Entry::Sound().PlaySound("pic_done");
        ConvertTimeLeft(timeLeft);
        // False only for the last picture of the last round.
        return !endsMatch;
    };
    _completePictureAnimation->Show(session.Guarded([&session] { session.Continue(PauseReason::Cover); }), onMiddle,
                                    timed ? kTimedCoverTime : kUntimedCoverTime);
    // After the last picture there is nothing to scroll to; SetRoundData resets the stack and the
    // header for the next round.
    if (endsRound) return;
    ScrollPast(picture.Order);
    AdvanceHeader();
}

void UIGameScreen::OnHintClick() {
    Entry::Game().OpenHint();
}

Routine UIGameScreen::TryActiveHintPointer() {
    while (PlayerDeficit() == 0) co_await Wait(1s);
    _hintPointer->SetActive(true);
}

void UIGameScreen::DisableHintPointer() {
    _hintPointer->SetActive(false);
    // Hiding the pointer is not enough: a poll still waiting would show it again later.
    _hintPointerPoll.Stop();
}

void UIGameScreen::AdvanceHeader() {
    _pictureCounter->UpdatePictureIndexInHeader(_currentPictureIndex++, PictureCount());
}

void UIGameScreen::ScrollPast(int pictureOrder) {
    // Input is locked through the delay as well as the movement, 1.25 s + 0.75 s = 2 s. The
    // unlocking hangs on OnComplete, so whatever ends this tween early has to complete it.
    Entry::UI().Lock(true);
    _scroll = _arrangement->ScrollPast(pictureOrder, kScrollTime).SetDelay(kScrollDelay).OnComplete([] {
        Entry::UI().Lock(false);
    });
}

void UIGameScreen::ConvertTimeLeft(Seconds timeLeft) {
    _conversion = timeLeft > 0s ? Entry::VFX().SpawnFX("medal_conversion_effect") : nullptr;
    auto* effect = _conversion ? _conversion->Root().Get<UIMedalConversionEffect>() : nullptr;
    // With no time left, or no effect to play, the animation counts as ended at once. Each way
    // through this method must lower the counter exactly once, or HasUncompletedAnimations gives a
    // wrong answer from then on.
    if (!effect) {
        --_uncompletedAnimationCounter;
        return;
    }

    const Ref<GameUser> player = PublishedLevel().User();
    const Ref<Node> medal = player->View()->ScoreTransform();
    const int medals = MedalsForTime(PublishedLevel(), static_cast<float>(timeLeft.count()));
    // The score on show is updated only after the medal has arrived and the pulse is over, so the
    // number does not run ahead of the animation.
    const auto onArrival = [player, medal] {
        kit::Pulse(*medal, player->Guarded([player] { player->UpdateScoreView(); }), kMedalPulse, kScorePulseTime);
    };
    // The id is copied into the callback, so that it removes this very effect whatever _conversion
    // holds by then.
    const auto onEnd = [this, uid = _conversion->Uid] {
        Entry::VFX().RemoveEffectByUid(uid);
        --_uncompletedAnimationCounter;
    };
    effect->Root().SortingOrder = sorting::kScreenEffects;
    // The target is passed as a function, so its position is read when the medal takes off and not
    // now.
    effect->Play(
        medals, timeLeft, [](float) {}, [medal] { return medal->WorldPosition(); }, Guarded(onArrival), Guarded(onEnd));
}

}  // namespace keeneye

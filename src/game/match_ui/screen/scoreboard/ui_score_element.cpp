/*
 * Fills and animates the scoreboard rows. Initialize binds a row to its participant, and
 * SetRoundData then rebuilds the dots for each round, which must happen before finds of that round
 * are reported. Ranks arrive from UIRankManager and become slides. The player's row adds a colour,
 * a sound and a blinking warning on top of the shared behaviour.
 */
#include "game/match_ui/screen/scoreboard/ui_score_element.h"

#include <algorithm>

#include "engine/core/console.h"
#include "game/data/level_data.h"
#include "game/frame/entry.h"
#include "game/home/profile/profile_popup_info.h"
#include "game/match/state/game_user.h"
#include "game/match/state/level_state.h"
#include "game/match/state/round_state.h"
#include "game/match_ui/screen/scoreboard/ui_stage_progress.h"
#include "game/media/sound_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/ui_popup_manager.h"
#include "game/ui/widgets/ui_profile_icon.h"

namespace keeneye {
namespace {

constexpr Seconds kSlideTime = 0.5s;
/// How long the row of a rival who has stopped stays to say so, and how long it then takes to go.
constexpr Seconds kPausedMarkTime = 2s, kWithdrawalTime = 0.4s;
constexpr Seconds kBlinkTime = 0.5s, kCalmDownTime = 0.3s;
constexpr Color kWarningTint = Color::Hex(0xF4ADAD);
constexpr float kDotsRoom = 318;

}  // namespace

void UIScoreElement::Initialize(GameUser& user) {
    _userData = user;
    _profileButton->Initialize([this] { OpenProfile(); });

    // Medals are earned by the time left, so an untimed level has none to show.
    if (!PublishedLevel().WithTimer()) {
        _viewWithMedals->SetActive(false);
        // With the medals hidden, the name moves level with the avatar.
        _nickname->Root().Position.y = Icon().Position.y;
    }
}

void UIScoreElement::SetRoundData(const RoundStaticData& round) {
    // Clears the last round's dots and their map entries, so that finds cannot land on old rows of
    // dots.
    Reset();
    SetScore(0);
    _userAvatar->Initialize(*_userData, intExtention::IsBot(_userData->ID));
    for (const PictureStaticData& picture : round.Pictures) {
        auto& dots = _progressSpawnTransform->Add<UIStageProgress>("dots");
        dots.Initialize(static_cast<int>(picture.Differences.size()));
        _stageProgresses[picture.ResourceID] = dots;
    }
    // Laid out at once, because the next line needs the finished width.
    Ref(_progressSpawnTransform->Get<LayoutGroup>())->Rebuild();
    // Shrinks the dots to fit but does not enlarge them: a width of 400 gives 318 / 400 = 0.795, a
    // width of 200 gives 1.
    _progressSpawnTransform->Scale = Vec2(kDotsRoom / std::max(_progressSpawnTransform->Size.x, kDotsRoom));
}

void UIScoreElement::SetRank(int rank) {
    // Ranks can change again within the half second of a slide; the old one must not go on pulling
    // the row to its former place. Rank 2 means y = -444.
    _slide.Kill();
    _slide = tween::MoveY(Root(), OFFSET_BETWEEN_PLACES * static_cast<float>(rank), kSlideTime).SetEase(Ease::Linear);
}

void UIScoreElement::Hide(bool isHide) {
    // Undoes a withdrawal in any phase, so that a row shown again in the middle of its fade comes
    // back opaque and without the mark.
    _withdrawal.Kill();
    if (_pausedMark) _pausedMark->Destroy();
    Root().Alpha = 1;
    // Showing a row, or hiding one that is already out of view, takes effect at once; a visible
    // row goes through the 2.4 s sequence below.
    if (!isHide || !Root().IsActiveInHierarchy()) return SetActive(!isHide);

    _pausedMark = BuildPausedMark();
    _withdrawal = tween::Sequence(*this)
                      .AppendInterval(kPausedMarkTime)
                      .Append(tween::Fade(Root(), 0, kWithdrawalTime))
                      .AppendCallback([this] {
                          _pausedMark->Destroy();
                          SetActive(false);
                          // Restored once the row is inactive, so that it is not transparent when
                          // next activated.
                          Root().Alpha = 1;
                      });
}

void UIScoreElement::SetScore(int score) {
    _medalsCount->SetText(std::to_string(score));
}

Node& UIScoreElement::Icon() const {
    return *_userAvatar;
}

void UIScoreElement::Reset() {
    _progressSpawnTransform->DestroyChildren();
    _stageProgresses.clear();
}

void UIScoreElement::ReceiveDifferenceFounded(const ISessionData& data) {
    // Throws std::out_of_range when the picture was not in the round given to SetRoundData.
    _stageProgresses.at(data.PID())->SetFounded(data.DID());
}

void UIScoreElement::OpenProfile() const {
    const ProfilePopupInfo info{MenuTab::PROFILE, _userData->GetUserData(), intExtention::IsRealPlayer(_userData->ID)};
    Entry::Popups().ShowPopup(UIpopupType::PROFILE_POPUP, info);
}

void UIBotScoreElement::Initialize(GameUser& user) {
    if (WasDestroyed()) return;
    UIScoreElement::Initialize(user);
    _nickname->SetText(user.Nickname);
}

void UIBotScoreElement::SetRoundData(const RoundStaticData& round) {
    // UIRankManager::RemoveView destroys the rows of those who leave, so a late call must stop
    // before it touches the row's children.
    if (WasDestroyed()) return;
    UIScoreElement::SetRoundData(round);
    _nickname->SetText(_userData->Nickname);
}

bool UIBotScoreElement::WasDestroyed() const {
    if (!IsAlive()) console::Info("Object was destroyed!!!!");
    return !IsAlive();
}

void UIUserScoreElement::Initialize(GameUser& user) {
    UIScoreElement::Initialize(user);
    _nickname->Type = LocalizedTextType::UpperCase;
    _nickname->SetLocalizationKey("you_label");
    Paint(kit::Green);
}

void UIUserScoreElement::SetRoundData(const RoundStaticData& round) {
    UIScoreElement::SetRoundData(round);
    // A new round starts calm and green, whatever the last one ended with.
    SetLoseWarningState(false);
    Paint(kit::Green);
}

void UIUserScoreElement::SetRank(int rank) {
    UIScoreElement::SetRank(rank);
    // The sound plays only on a change of rank. The stored rank starts at 0, so a first call with
    // 0 is silent.
    if (std::exchange(_previousRank, rank) != rank) Entry::Sound().PlaySound("leader_swap");
    Paint(rank == 0 ? kit::Green : kit::Orange);
    // Evaluated even when the rank is unchanged: if a rival goes from 5 finds to 6 against the
    // player's 3, the rank stays but the deficit reaches 3 and the blinking starts.
    SetLoseWarningState(PlayerDeficit() >= DIFFERENCES_TO_ACTIVATE_LOSE_WARNING);
}

void UIUserScoreElement::SetLoseWarningState(bool shouldActivate) {
    // Without this return, each ranking update would start the blink afresh.
    if (std::exchange(_isLoseStateEnabled, shouldActivate) == shouldActivate) return;
    // The blink loops without end, so it has to be stopped before the tint can settle back to
    // white.
    _loseStateSequence.Kill();
    if (shouldActivate) {
        _loseStateSequence = tween::Sequence(*_background)
                                 .Append(tween::Tint(*_background, kWarningTint, kBlinkTime))
                                 .Append(tween::Tint(*_background, kWhite, kBlinkTime))
                                 .SetLoops(kForever);
    } else {
        _loseStateSequence = tween::Tint(*_background, kWhite, kCalmDownTime);
    }
}

}  // namespace keeneye

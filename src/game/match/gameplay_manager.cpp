#include "game/match/gameplay_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/ads/ads_manager.h"
#include "game/data/content.h"
#include "game/data/dynamic_data.h"
#include "game/frame/asset_bundle_manager.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/frame/static_consts.h"
#include "game/home/quests/quest_manager.h"
#include "game/match/amounts.h"
#include "game/match/answer.h"
#include "game/match/level_checks.h"
#include "game/match/match_views.h"
#include "game/match/modes/championship_controller.h"
#include "game/match/modes/dropout_controller.h"
#include "game/match/modes/duel_controller.h"
#include "game/match/sessions/fake_user_session.h"
#include "game/match/state/game_user.h"
#include "game/match/state/level_state.h"
#include "game/media/sound_manager.h"
#include "game/notifications/local_push_manager.h"
#include "game/server/server_manager.h"
#include "game/shop/shop_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/tooltips/tooltip_manager.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_loading_screen.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "platform/device.h"
#include "platform/services.h"

namespace keeneye {

namespace {

constexpr float kRareMatchChance = 0.1f;
constexpr Seconds kSleepTimeoutAtHome = 120s;
constexpr Seconds kReportDelay = 1s;
constexpr float kBotPaceWhileShopping = 0.25f;
constexpr int kShopOpenedForHint = 2;

const Warning kLastMatchOnItsWay{.messageKey = "last_match_on_its_way", .endsTheWait = true};

/// The `result` of a match report.
enum MatchResult { kLost = 0, kWon = 1, kLeft = 2 };

std::unique_ptr<AbstractGameController> MakeController(const LevelPtr& level, bool isTest) {
    if (!level) throw std::invalid_argument("The profile has no level to play");
    CheckPlayable(*level);
    switch (level->Type) {
        case LevelType::Default: return std::make_unique<DuelController>(level, isTest);
        case LevelType::Dropout: return std::make_unique<DropoutController>(level, isTest);
        case LevelType::Tournament: return std::make_unique<ChampionshipController>(level, isTest);
    }
    throw std::logic_error("This mode wasn't registered yet!");
}

/// The first who has outfits left, or else simply the first.
ProfileGirlData GirlOfTheMatch(const std::vector<ProfileGirlData>& girls) {
    const auto girl = std::ranges::find_if(
        girls, [](const ProfileGirlData& candidate) { return candidate.Progress < StaticConsts::GIRL_MAX_PROGRESS; });
    if (girl != girls.end()) return *girl;
    return girls.empty() ? ProfileGirlData{} : girls.front();
}

void LetDisplaySleep() {
    Entry::Services().device.SetSleepTimeout(kSleepTimeoutAtHome);
}

}  // namespace

GameplayManager::GameplayManager() = default;
GameplayManager::~GameplayManager() = default;

Ref<ILevelDataReadonly> GameplayManager::LevelData() const {
    return Entry::DynamicData().LevelData;
}

Ref<IRoundDataReadonly> GameplayManager::RoundData() const {
    return Entry::DynamicData().RoundData;
}

bool GameplayManager::IsActive() const {
    return _gameController && _gameController->IsActive();
}

void GameplayManager::StartGame() {
    if (!Entry::Bundles().Initialized) throw std::logic_error("Bundles service wasn't initialized yet!");
    if (!IsBusy()) _running = StartRoutine(StartOnCurrentLevel());
}

void GameplayManager::ForceGameComplete(int winnerID) {
    if (_gameController) _gameController->ForceGameComplete(winnerID);
}

void GameplayManager::Abort() {
    if (!IsBusy()) return;
    _running.Stop();
    if (_gameController) _gameController->Abort();
    // A match that had been decided is not taken back.
    SendTheResult();
    LetDisplaySleep();
}

Routine GameplayManager::StartOnCurrentLevel() {
    // Until the last match's report is answered, the profile still names the level that was just played. However
    // long that takes, the request for opponents would be queued behind it.
    if (Entry::Server().HasKeptReports()) {
        // The player hears that it is the last match that holds the next one back, and not the server as a whole.
        const bool isMatchSent = Entry::Server().HasKeptMatchReport();
        if (isMatchSent) {
            Entry::UI().ShowLoadscreen();
            Entry::UI().Loadscreen().Say("sending_last_match");
        }
        // It will not wait out the pause of a report that found no server: the player is waiting now.
        Answer answered;
        Entry::Server().SendKeptReports(answered.Yes(), answered.No());
        if (!co_await answered) {
            if (!isMatchSent) ShowWarning(kConnectionFailure);
            // The report goes on trying meanwhile, and the message goes once it has arrived.
            if (isMatchSent) StartRoutine(CloseOnceSent(ShowWarning(kLastMatchOnItsWay)));
            co_return CancelStart();
        }
        if (isMatchSent) Entry::UI().HideLoadscreen();
    }

    const ProfileData& profile = Entry::Content().Profile;
    const LevelPtr level = profile.CurrentLevel();
    if (level) level->IsRare = Random().Value() < kRareMatchChance;
    Entry::DynamicData().GoldOnTree = profile.GoldOnTree;

    Entry::Services().device.SetSleepTimeout(std::nullopt);
    co_await StartGameInternal(level, false);
    LetDisplaySleep();
}

Routine GameplayManager::CloseOnceSent(Ref<UIBasePopup> message) {
    co_await WaitUntil([message] { return !message.IsAlive() || !Entry::Server().HasKeptMatchReport(); });
    if (message.IsAlive()) message->Close();
}

Routine GameplayManager::StartGameInternal(LevelPtr level, bool isTest) {
    if (!std::exchange(_readsPayments, true)) {
        Entry::DynamicData().OnDataChanged.Subscribe(*this, [this] { ShowPaidHints(); });
    }
    try {
        _gameController = MakeController(level, isTest);
    } catch (const std::logic_error& refusal) {
        Entry::Log(LogErrorType::CriticalError, refusal.what());
        co_return CancelStart();
    }
    _gameController->Start();
    // No sooner: the girl whom the last match has earned may arrive as late as the answer that brings the opponents.
    co_await WaitUntil([this] { return IsActive() || _gameController->IsOver(); });
    _currentGirl = GirlOfTheMatch(Entry::Content().Profile.Girls);
    co_await WaitUntil([this] { return _gameController->IsOver(); });
    // However the match ended, a result that it kept goes.
    SendTheResult();
    if (_gameController->WasAborted()) CancelStart();
}

void GameplayManager::CancelStart() {
    Entry::UI().HideLoadscreen();
    Entry::UI().Lock(false);
    OnStartCancelled.Raise();
}

void GameplayManager::KeepResult(int winnerId) {
    const ILevelDataReadonly& match = *LevelData();
    const bool isWin = winnerId == kPlayerId;
    const CompleteMatchData report{
        .isWin = isWin,
        .medalsCount = match.User().TotalScore(),
        .result = isWin ? kWon : (winnerId == kNobody ? kLeft : kLost),
        .foundedDifCount = match.DifferencesFound(),
        .hints = match.HintsUsed(),
        .finesCoins = match.CoinsForFines(),
        .hintsCoins = match.CoinsForHints(),
        .missClicksCount = match.MissclicksCount(),
        .isSpecial = match.Data().IsRare,
        .starsCount = match.PicturesFinished(),
        .girlId = _currentGirl.Id,
    };
    // Kept on the disk from now on, with the quests' steps, so that a quit or a kill before it goes loses nothing.
    const KeptReports::Together together = Entry::Server().KeepTogether();
    const auto onAccepted = [isWin] {
        if (!isWin) Entry::LocalPushManager()->SheduleNotifications();
    };
    Entry::Server().CompleteMatch(report, onAccepted, {}, ServerManager::kUntilReleased);
    if (!isWin) return;
    // Each step once, and only for a win that the server has credited, whether its first answer says so or the report
    // goes again after a restart.
    const KeptReports::Behind behind = Entry::Server().KeepBehindTheLast();
    AdvanceQuests(QuestGoalType::CollectMedals, report.medalsCount);
    AdvanceQuests(QuestGoalType::CollectStars, report.starsCount);
    AdvanceQuests(QuestGoalType::CompleteLevels, 1);
}

void GameplayManager::CompleteGame() {
    ShowInterstitialAt(AdPlaces::AFTER_INTERSTITIAL_LEVEL, AdsType::AfterInterstitialLevel);
    SendTheResult();
}

void GameplayManager::SendTheResult() {
    Entry::Server().ReleaseMatchReport(kReportDelay);
}

void GameplayManager::OpenHint() {
    if (!IsRoundOpen() || _processing) return;
    const Ref<IPictureHolderView> picture = RoundData()->View();
    if (!picture || !picture->CanOpenHint()) return;

    const TutorialManager& tutorial = Entry::Tutorial();
    const bool isFree = tutorial.IsTutorialActive && tutorial.CurrentStageType() == TutorialStageType::FirstMatch_2;
    if (isFree || std::exchange(_isHintOwed, false)) {
        return picture->HaveHintToOpen([&](int differenceId) { RevealHint(*picture, differenceId); });
    }
    if (!Entry::Shop().TryPurchase(HintPrice())) return;
    picture->HaveHintToOpen([&](int differenceId) { BuyHint(picture, differenceId); });
}

bool GameplayManager::IsRoundOpen() const {
    return IsActive() && !RoundData()->Completed();
}

void GameplayManager::BuyHint(Ref<IPictureHolderView> picture, int differenceId) {
    const auto onAnswer = [this, picture, differenceId, pictureId = picture->ID()](bool success) {
        _processing = false;
        if (success && IsRoundOpen()) RoundData().As<IRoundData>()->ReceiveHintPaid(pictureId);
        const bool isWanted =
            IsRoundOpen() && picture.IsAlive() && picture->FoundedDifferences().at(differenceId - 1) == 0;
        if (!isWanted) {
            _isHintOwed = success;
        } else if (!success) {
            OfferShop();
        } else if (picture->IsHidden(differenceId)) {
            RevealHint(*picture, differenceId);
        }
    };
    // The server may have been paid all the same: the profile that the failure brings then shows the hint. Only a
    // hint that never went out is known to have failed.
    const auto onFailed = [this] {
        _processing = false;
        const bool isUnknown = Entry::Server().LastFailure() != ServerFailure::NoConnection;
        // Over the pictures, where the player looks: the hint button has the scoreboard above it.
        Entry::Tooltips().ShowFloatingTooltip(Entry::Locale().Get(isUnknown ? "hint_being_checked" : "hint_failed"));
        ShowPaidHints();
    };
    _processing = true;
    Entry::Server().OpenHint(picture->ID(), differenceId, Guarded(onAnswer), Guarded(onFailed));
}

void GameplayManager::ShowPaidHints() {
    // The answer of the hint on its way shows that one.
    if (_processing || !IsRoundOpen()) return;
    const MatchPayments& paid = Entry::Content().Profile.CurrentMatch;
    const Ref<IPictureHolderView> picture = RoundData()->View();
    if (!picture || paid.MatchId.empty() || paid.MatchId != Entry::Server().CurrentMatchId()) return;
    for (const auto& [pictureId, differenceId] : paid.Hints) {
        if (pictureId != picture->ID() || !picture->IsHidden(differenceId)) continue;
        // Its answer was lost, and the coins were taken all the same.
        RoundData().As<IRoundData>()->ReceiveHintPaid(pictureId);
        RevealHint(*picture, differenceId);
    }
}

void GameplayManager::RevealHint(IPictureHolderView& picture, int differenceId) {
    Entry::Sound().PlaySound("hint");
    picture.OpenHint(differenceId);
    AdvanceQuests(QuestGoalType::UseHints, 1);
}

void GameplayManager::OfferShop() {
    Entry::Sound().PlaySound("tap");
    const auto onClosed = Guarded([this](UIBasePopup&) { SetBotsTimescale(1); });
    if (Entry::Popups().ShowPopup(UIpopupType::SHOP, kShopOpenedForHint, 1, onClosed, onClosed)) {
        SetBotsTimescale(kBotPaceWhileShopping);
    }
}

void GameplayManager::SetBotsTimescale(float timescale) {
    if (!LevelData()) return;
    for (GameUser* user : LevelData()->Users()) {
        if (auto* bot = dynamic_cast<FakeUserSession*>(&user->Session())) bot->Timescale = timescale;
    }
}

}  // namespace keeneye

/*
 * Runs the home window. Initialize binds the buttons, then either goes straight on to a match or
 * settles in, which looks for news, shows the current room, fills in the balance and loads an
 * unfinished tutorial. Refresh writes the profile into the widgets, and rebuilds the room only
 * when the player's progress has changed since it was last shown. Rooms are swapped in
 * CreateRoomView, which keeps the view, its id and its index in step. The level text doubles as
 * the countdown to the next match, and a flag keeps that to one routine at a time.
 */
#include "game/home/main/ui_main_screen.h"

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/core/console.h"
#include "engine/widgets/input_field.h"
#include "game/ads/ads_manager.h"
#include "game/ads/video_button.h"
#include "game/comics/comics_manager.h"
#include "game/comics/format/cells.h"
#include "game/data/content.h"
#include "game/frame/resource_manager.h"
#include "game/frame/utilities.h"
#include "game/home/estate/ui_estate_screen.h"
#include "game/home/gifts/gifts_popup_info.h"
#include "game/home/league/ui_league_screen.h"
#include "game/home/main/home_news.h"
#include "game/home/moneybox/moneybox.h"
#include "game/home/moneybox/ui_moneybox_popup.h"
#include "game/home/profile/profile_popup_info.h"
#include "game/home/rooms/room_view.h"
#include "game/match/gameplay_manager.h"
#include "game/match/players.h"
#include "game/media/visual_effect_manager.h"
#include "game/tutorial/guided_screens.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/popup_weights.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "game/ui/widgets/countdown.h"
#include "game/ui/widgets/gestures.h"
#include "game/ui/widgets/ui_profile_icon.h"

namespace keeneye {
namespace {

/// Grows with every outfit and every room that the player reaches.
int HomeProgress() {
    const ProfileData& profile = Entry::Content().Profile;
    // Serves only to notice a change: two rooms and girls at progress 3 and 1 give 6, and one more
    // outfit gives 7.
    int progress = static_cast<int>(profile.Rooms.size());
    for (const ProfileGirlData& girl : profile.Girls) progress += girl.Progress;
    return progress;
}

void OpenOwnProfile(MenuTab tab) {
    Entry::Popups().ShowPopup(UIpopupType::PROFILE_POPUP, ProfilePopupInfo{tab, PlayerProfile(), true});
}

/// A screen that can't be built, for want of its art, leads straight back rather than to an empty window.
template <class TController>
void Visit() {
    if (!Entry::UI().GetWindow<TController>()) Entry::UI().GetWindow<UIMainScreenController>();
}

}  // namespace

void UIMainScreen::Initialize(UIMainScreenController* controller) {
    UIBaseWindow::Initialize(controller);
    BindButtons();
    guide::MainScreen(Root(), *_playButton, *_estateButton);

    GameplayManager& game = Entry::Game();
    // A match starts by itself only if the controller was asked for one, no tutorial is active and
    // the game isn't busy. Otherwise the screen settles in at once.
    if (!Controller->InstantNewGame() || Entry::Tutorial().IsTutorialActive || game.IsBusy()) return SettleIn();
    // Subscribed before StartGame, so that a start cancelled during the call itself is noticed
    // too.
    game.OnStartCancelled.Subscribe(*this, [this] {
        // Settling in is for the first cancel only; a later one would start its routines and
        // popups again.
        Entry::Game().OnStartCancelled.Unsubscribe(*this);
        SettleIn();
    });
    game.StartGame();
}

void UIMainScreen::BindButtons() {
    const auto opens = [](UIpopupType type, std::any data = {}) {
        // Captured by value, since the arguments are gone by the time the button is tapped. The
        // data is therefore made once, when the buttons are bound.
        return [type, data] { Entry::Popups().ShowPopup(type, data); };
    };
    _playButton->Initialize("tap_play", [] { Entry::Game().StartGame(); });
    _questsButton->Initialize(opens(UIpopupType::QUESTS));
    _shopButton->Initialize(opens(UIpopupType::SHOP));
    _buyCoinsButton->Initialize(opens(UIpopupType::SHOP));
    _moneyboxButton->Initialize(opens(UIpopupType::MONEYBOX, MoneyboxPopupInfo{}));
    _giftButton->Initialize([this] { OpenGifts(); });
    _nextRoomButton->Initialize([this] { ChangeRoom(SwipeDirection::Right); });
    _previosRoomButton->Initialize([this] { ChangeRoom(SwipeDirection::Left); });
    _adButton->Initialize("tap_click", [] { Entry::Ads().ShowRewardedVideo(AdsType::MainMenu); });
    _profileButton->Initialize("open_set_window", [] { OpenOwnProfile(MenuTab::PROFILE); });
    _settingsButton->Initialize("open_set_window", [] { OpenOwnProfile(MenuTab::SETTINGS); });
    _leagueButton->Initialize("tap_click", Visit<UILeagueScreenController>);
    _playComicsButton->Initialize([this] {
        // Text that isn't a whole number does nothing.
        if (const auto number = cells::TryInteger(_comicsInputField->Text())) Entry::Comics().StartComics(*number);
    });
    _estateButton->Initialize("tap_click", Visit<UIEstateScreenController>);
}

void UIMainScreen::SettleIn() {
    if (!Entry::Tutorial().IsTutorialActive) {
        // The handle is kept so that StopCheckForRewards can break the check off.
        _checkRewardsRoutine = StartRoutine(CheckRewards());
        ShowChangeLeaguePopup();
    }
    // Comes before Refresh, which needs the index of the room for the arrows. Refresh then finds
    // the progress unchanged and doesn't build the room a second time.
    ShowCurrentRoom();
    Refresh();
    StartRoutine(SyncInit());
}

// Spreads the rest of the start over several frames and hides the load screen last, when no match
// is busy.
Routine UIMainScreen::SyncInit() {
    co_await NextFrame();
    TutorialManager& tutorial = Entry::Tutorial();
    // Subscribed before the tutorial is loaded, so that the end of a stage can't be missed.
    tutorial.OnTutorialStageEnded.Subscribe(*this, [](const TutorialStage& stage) {
        if (stage.Id == TutorialStageType::FirstMatch_0_1_1) Entry::UI().Lock(false);
    });
    if (!tutorial.IsTutorialFullComplete()) tutorial.LoadCurrentUncompletedTutorial();
    co_await NextFrame();
    // A match that has been started meanwhile has the overlay behind its intro.
    co_await WaitUntil([] { return !Entry::Game().IsBusy(); });
    Entry::UI().HideLoadscreen();
}

void UIMainScreen::OnDisable() {
    Entry::VFX().RemoveAllEffects();
}

void UIMainScreen::Refresh() {
    const ProfileData& profile = Entry::Content().Profile;
    const BalanceData& balance = Entry::Content().Balance;
    _icon->ShowPlayer();
    _starsValue->SetText(std::to_string(profile.Stars));
    _coinsValue->SetText(std::to_string(profile.Coins));
    _moneyboxIcon->Sprite = kit::SpriteOf(Moneybox::OfPlayer().SpriteId());
    _adButton->SetActive(!balance.IsADSDisabled && HasVideosLeft());
    kit::Caption(*_adButton).SetText(Format("+{0}", balance.CoinsForVideoReward));
    _comicsControl->SetActive(profile.IsTestUser);

    const std::optional<CurrentLeague>& league = profile.League.Current;
    // The button and the timer show only during a season, and the time left is read only when
    // there is one.
    _leagueButton->SetActive(league.has_value());
    _timer->SetActive(league.has_value());
    if (league) _seasonTimeLeft->SetText(TimeSpanUtil::GetHoursAndMinutes(league->SeconsToEnd));

    RefreshLevel();
    // The answer to a won match can arrive after the player has come home.
    if (_currentRoomView && _shownProgress != HomeProgress()) ShowCurrentRoom();
    SetupRommChangeButtons();
}

// Shows the level when a match can be played, or else the time to wait, both in the same text. It
// can be called repeatedly while the countdown runs.
void UIMainScreen::RefreshLevel() {
    const ProfileData& profile = Entry::Content().Profile;
    const Seconds wait{profile.MatchAwaitTime()};
    _waitIcon->SetActive(wait > 0s);
    _levelCaption->SetActive(wait <= 0s);
    if (wait <= 0s) {
        _timerRoutineRunning = false;
        _timerRoutine.Stop();
        // The countdown used this text as well, so its scale is reset and its tweens are ended
        // before the level goes in.
        _currentLevelValue->Root().Scale = Vec2(1);
        tween::KillAll(_currentLevelValue->Root());
        _currentLevelValue->SetText(std::to_string(profile.CurrentLevelID));
    } else if (!std::exchange(_timerRoutineRunning, true)) {
        // The exchange sets the flag and returns its old value, so a refresh during a countdown
        // doesn't start a second one over the same text.
        _timerRoutine = StartRoutine(CountDown({_currentLevelValue}, wait, [this] {
            // The next profile, and the refresh that comes with it, may be half a minute away.
            _timerRoutineRunning = false;
            // Reads the wait anew: the level appears if it is over, and another countdown starts
            // if time is left.
            RefreshLevel();
        }));
    }
}

void UIMainScreen::ShowCurrentRoom() {
    // Noted even if the room then can't be built, so Refresh doesn't try again until the progress
    // changes.
    _shownProgress = HomeProgress();
    CreateRoomView(Entry::Content().FindRoom(Entry::Content().Profile.CurrentRoom));
}

void UIMainScreen::CreateRoomView(const RoomData* room) {
    if (!room) return console::Error(Format("No such room: {0}", _currentRoomId));
    const auto roomTemplate = Entry::Resources().GetResource<Template>(room->ResourceId);
    const Ref<RoomView> view = roomTemplate ? roomTemplate->Instantiate<RoomView>(*_roomTransform) : nullptr;
    if (!view) return;

    // The old view goes only after the new one has been made and initialized. If the template is
    // missing, the return above leaves the old room in place, with its id and index.
    view->Initialize(*room);
    if (_currentRoomView) _currentRoomView->Dispose();
    _currentRoomView = view;
    _currentRoomId = room->Id;
    const std::vector<RoomData>& rooms = Entry::Content().Rooms;
    _currentRoomIndex = static_cast<int>(std::ranges::find(rooms, room->Id, &RoomData::Id) - rooms.begin());
}

void UIMainScreen::ChangeRoom(SwipeDirection direction) {
    const std::vector<RoomData>& rooms = Entry::Content().Rooms;
    const int index = _currentRoomIndex + (direction == SwipeDirection::Right ? 1 : -1);
    // Both ends are checked before the list is read: Left from index 0 gives -1, and Right from
    // the last room gives the size of the list.
    if (index < 0 || index >= std::ssize(rooms)) return console::Error(Format("Room with index: {0} not found", index));
    CreateRoomView(&rooms[index]);
    SetupRommChangeButtons();
}

/// The player can look one room beyond the open ones.
void UIMainScreen::SetupRommChangeButtons() {
    const Content& content = Entry::Content();
    // With 2 of 5 rooms open this is min(2, 4) = 2, so the player can go as far as index 2, the
    // third room. With all 5 open it is min(5, 4) = 4, the last index.
    const auto furthest = std::min(std::ssize(content.Profile.Rooms), std::ssize(content.Rooms) - 1);
    _nextRoomButton->SetActive(_currentRoomIndex < furthest);
    _previosRoomButton->SetActive(_currentRoomIndex > 0);
}

void UIMainScreen::OpenGifts() {
    // The girls in the popup and the gift's animation both come from the room on show, so without
    // one there is nothing to open.
    if (!_currentRoomView) return;
    const auto flyIn = [this](int girlId, int giftId) {
        // The view is looked up when the gift is given, not when the popup opens, and the routine
        // is started on that view rather than on the screen.
        _currentRoomView->StartRoutine(_currentRoomView->AnimateGift(girlId, giftId));
    };
    // The Refresh passed along rebuilds the room if a gift has raised the progress.
    Entry::Popups().ShowPopup(UIpopupType::GIFTS,
                              GiftsPopupInfo{_currentRoomView->CashedRoomData().Girls, Guarded(flyIn)},
                              weight::kOrdinary, nullptr, Guarded([this](UIBasePopup&) { Refresh(); }));
}

}  // namespace keeneye

#pragma once

#include "game/home/main/ui_main_screen_controller.h"

namespace keeneye {

class Image;
class InputField;
class LocalizedText;
class RoomView;
class SimpleButton;
class UIProfileIcon;
struct RoomData;

enum class SwipeDirection : int;

/// The home window: one room at a time, the player's balance, and the way to a match and to everything else.
class UIMainScreen final : public UIBaseWindow<UIMainScreenController> {
public:
    void Initialize(UIMainScreenController* controller) override;
    void Refresh() override;

    Node& GetRoomTransform() const { return *_roomTransform; }
    void StopCheckForRewards() { _checkRewardsRoutine.Stop(); }

protected:
    void Build() override;
    void OnDisable() override;

private:
    void BuildTopBar();
    void BuildTiles();
    void BuildPlayButton();

    void BindButtons();
    /// All that a screen which only passes on to the next match goes without.
    void SettleIn();
    Routine SyncInit();

    void RefreshLevel();

    void ShowCurrentRoom();
    void CreateRoomView(const RoomData* room);
    void ChangeRoom(SwipeDirection direction);
    void SetupRommChangeButtons();
    void OpenGifts();

    Ref<InputField> _comicsInputField;
    Ref<SimpleButton> _playButton, _playComicsButton, _profileButton, _settingsButton, _questsButton, _shopButton,
        _buyCoinsButton, _adButton, _giftButton, _moneyboxButton, _leagueButton, _estateButton, _nextRoomButton,
        _previosRoomButton;
    Ref<LocalizedText> _coinsValue, _starsValue, _currentLevelValue, _levelCaption, _seasonTimeLeft;
    Ref<UIProfileIcon> _icon;
    Ref<Node> _timer, _waitIcon, _comicsControl, _roomTransform;
    Ref<Image> _moneyboxIcon;

    RoutineHandle _checkRewardsRoutine, _timerRoutine;
    int _currentRoomId = 0;
    /// In the content's list of rooms.
    int _currentRoomIndex = 0;
    Ref<RoomView> _currentRoomView;
    int _shownProgress = 0;
    bool _timerRoutineRunning = false;
};

}  // namespace keeneye

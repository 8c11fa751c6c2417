#pragma once

#include "engine/tween/tween.h"
#include "game/match/match_views.h"
#include "game/match/ui_game_screen_controller.h"

namespace keeneye {

class FooterPictureProgress;
class LocalizedText;
class PictureArrangement;
class PictureCounter;
class QuestStrip;
class SimpleButton;
class UIGameplayLock;
class UIGameplayStars;
class UIPictureAnimation;
class UIRankManager;
class VisualEffect;

/// The window in which one match is played: the stack of the round's pictures, the scoreboard and all around them.
class UIGameScreen final : public UIBaseWindow<UIGameScreenController>, public IGameView {
public:
    void Initialize(UIGameScreenController* controller) override;
    void Refresh() override;
    void ShowPreviousWindow() override;

    Node& HintButtonTransform() const override;
    bool HasUncompletedAnimations() const override { return _uncompletedAnimationCounter != 0; }
    void SetRoundData(const RoundStaticData& round) override;
    void SetFooterDifferencesCount(int totalDifferences) override;
    void EnableMissPenalty(int duration, Action onPayed) override;
    void SetPictureData(const PictureStaticData& data) override;
    IUserView& GetPlayerView(GameUser& user) override;
    IPictureHolderView& GetPictureHolder(const PictureStaticData& pic) override;
    void Remove(GameUser& user) override;

    void ReceiveHintUsed(const IRealSessionData&) override { DisableHintPointer(); }
    void ReceiveLag(const IRealSessionData& data) override;
    void ReceiveDifferenceFounded(const ISessionData& data) override;
    void ReceiveRoundFinished(const ISessionData&) override { DisableHintPointer(); }
    void ReceivePictureFinished(const ISessionData& data) override;

protected:
    void Build() override;
    void OnDestroy() override;

private:
    void BuildPictures(Node& stage);
    void BuildHintButtons(Node& stage);
    void BuildHeader(Node& stage);
    void BuildMenus(Node& stage);

    /// Where the server allows it, for as long as the day has videos.
    void ShowAdButton();
    void OnHintClick();
    Routine TryActiveHintPointer();
    void DisableHintPointer();

    void AdvanceHeader();
    void ScrollPast(int pictureOrder);
    /// Ends one of the uncompleted animations, after turning the time left into medals if there is any.
    void ConvertTimeLeft(Seconds timeLeft);

    Ref<SimpleButton> _questButton, _hintButton, _adButton;
    Ref<LocalizedText> _episodeLabel, _hintCostLabel, _testPicID;
    Ref<Node> _hintPointer;
    Ref<Node> _pictureTransform;  ///< The stack of holders, which scrolls.
    Ref<PictureArrangement> _arrangement;
    Ref<PictureCounter> _pictureCounter;
    Ref<FooterPictureProgress> _currentPictureProgress;
    Ref<UIGameplayLock> _lock;
    Ref<UIRankManager> _rankManager;
    Ref<UIGameplayStars> _stars;
    Ref<QuestStrip> _questStrip;
    Ref<UIPictureAnimation> _completePictureAnimation;

    int _currentPictureIndex = 0;  ///< The header's next slot.
    int _uncompletedAnimationCounter = 0;
    RoutineHandle _hintPointerPoll;
    Tween _scroll;
    Ref<VisualEffect> _conversion;
};

}  // namespace keeneye

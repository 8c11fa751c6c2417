#pragma once

#include <map>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/match/match_views.h"

namespace keeneye {

class LocalizedText;
class SimpleButton;
class UIProfileIcon;
class UIStageProgress;

namespace kit {
class Plate;
struct Palette;
}  // namespace kit

/// A participant's row of the scoreboard: avatar, name, medals and a dot for every difference of the round. A tap on
/// it opens the participant's profile.
class UIScoreElement : public Component, public IUserView {
public:
    static constexpr Vec2 kSize{350, 196};
    static constexpr float OFFSET_BETWEEN_PLACES = -222;

    void Initialize(GameUser& user) override;
    void SetRoundData(const RoundStaticData& round) override;
    void SetRank(int rank) override;
    void SetScore(int score) override;
    /// A row in view says why it goes: it is marked as paused for the round, and then fades away.
    void Hide(bool isHide) override;
    Node& ScoreTransform() const override { return *_medalIcon; }
    Node& Icon() const;
    /// Takes the dots away.
    void Reset();

    void ReceiveDifferenceFounded(const ISessionData& data) override;

protected:
    void Build() override;
    void Paint(const kit::Palette& palette);

    Ref<GameUser> _userData;
    Ref<kit::Plate> _background;
    Ref<LocalizedText> _nickname;

private:
    void OpenProfile() const;
    /// The word over a row whose rival has stopped.
    Node& BuildPausedMark();

    Ref<UIProfileIcon> _userAvatar;
    Ref<LocalizedText> _medalsCount;
    Ref<Node> _viewWithMedals, _medalIcon;
    Ref<Node> _progressSpawnTransform;
    Ref<SimpleButton> _profileButton;
    std::map<std::string, Ref<UIStageProgress>> _stageProgresses;  ///< By the picture's resource id.
    Tween _slide, _withdrawal;
    Ref<Node> _pausedMark;
};

/// An opponent's row.
class UIBotScoreElement final : public UIScoreElement {
public:
    void Initialize(GameUser& user) override;
    void SetRoundData(const RoundStaticData& round) override;

private:
    /// Logs it when so.
    bool WasDestroyed() const;
};

/// The player's row. Its colour tells whether the player leads, and it blinks when an opponent is far ahead.
class UIUserScoreElement final : public UIScoreElement {
public:
    static constexpr int DIFFERENCES_TO_ACTIVATE_LOSE_WARNING = 3;

    void Initialize(GameUser& user) override;
    void SetRoundData(const RoundStaticData& round) override;
    void SetRank(int rank) override;

private:
    void SetLoseWarningState(bool shouldActivate);

    int _previousRank = 0;
    bool _isLoseStateEnabled = false;
    Tween _loseStateSequence;
};

}  // namespace keeneye

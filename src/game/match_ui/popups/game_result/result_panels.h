#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/node.h"

// Animated endings that a result popup can host. Each fills the screen.

namespace keeneye {

class AdsOffer;
class LeagueAnimation;
class LocalizedText;
class Skeleton;
class UIProfileIcon;
struct UIGameResultPopupData;

class UIResultPanel : public Component {
public:
    /// `onComplete` runs when the main part of the animation is over.
    virtual void StartPlayback(Action onComplete, const UIGameResultPopupData& data) = 0;
};

/// What the happy endings share: a house that rises in the sun, the cup, the player and the league badge.
class UIHousePanel : public UIResultPanel {
protected:
    void Build() override;
    Routine RaiseHouse();
    Routine Finish(Action onComplete, bool leagueEnabled);

    Ref<Skeleton> _bg, _house, _cup;
    Ref<LeagueAnimation> _league;
    Ref<UIProfileIcon> _icon;
};

/// The cup swings over to the player.
class UIWinPanel final : public UIHousePanel {
public:
    void StartPlayback(Action onComplete, const UIGameResultPopupData& data) override;

private:
    Routine Play(Action onComplete, bool leagueEnabled);
};

/// For a match without rivals: the cup lifts the player up.
class UISinglePanel final : public UIHousePanel {
public:
    void StartPlayback(Action onComplete, const UIGameResultPopupData& data) override;

private:
    Routine Play(Action onComplete, bool leagueEnabled);
};

/// The winner's cup goes, and lightning strikes the one that is left.
class UILosePanel final : public UIResultPanel {
public:
    void StartPlayback(Action onComplete, const UIGameResultPopupData& data) override;

protected:
    void Build() override;

private:
    void Settle();

    Ref<Skeleton> _bg, _lightning, _cupLoser, _cupWinner;
    Ref<UIProfileIcon> _icon;
    Ref<AdsOffer> _adsButton;
};

/// A line with the score of one round.
class UIGameResultLevelElement final : public Component {
public:
    void Initialize(int score, int lvl);

protected:
    void Build() override;

private:
    Ref<LocalizedText> _scoreLabel, _levelLabel;
};

}  // namespace keeneye

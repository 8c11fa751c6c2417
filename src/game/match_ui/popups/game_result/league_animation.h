#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace keeneye {

class LocalizedText;
class UIProgressBar;

/// The badge of a result panel. It waits out of view, and slides in with the league's bonus or the way to the leagues.
class LeagueAnimation final : public Component {
public:
    void InitializeNonLeague(float current, int total);
    void InitializeLeague(int bonus);

protected:
    void Build() override;
    void Awake() override;

private:
    Tween SlideIn(bool inLeague);

    Ref<UIProgressBar> _progress;
    Ref<LocalizedText> _bonusLabel;
    Ref<Node> _nonleague, _league;
    Vec2 _initPos{0};
};

}  // namespace keeneye

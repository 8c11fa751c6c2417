#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace keeneye {

class Skeleton;
class VanityTapZone;

/// The lowest number among the stories whose level is behind the player and that have not been watched.
std::optional<int> FirstWaitingStory();

/// The neighbour who stands in the estate while a story is waiting. Its node is its tap area.
class ComicsCharacter final : public Component {
public:
    /// Raised after every tap.
    Event<> OnClickEventHandler;

    /// `p` runs on every tap, before the event.
    void Initialize(Action p);
    /// Comes or goes, by whether a story is waiting.
    void Refresh();
    void Highlight(bool enable, int sortingOrder = 0);
    Node& FigureRenderer() const;

protected:
    void Build() override;

private:
    Routine Behave(Ref<Skeleton> animation);
    void RestartPulse();

    Ref<VanityTapZone> _tapZone;
    Ref<Skeleton> _skeletonAnimation;
    Ref<Node> _helloTooltip, _circle;
    std::optional<int> _oldOrderInLayer;
    RoutineHandle _characterLogic;
    Vec2 _circleInitialScale{1};
    Tween _sequence;
};

}  // namespace keeneye

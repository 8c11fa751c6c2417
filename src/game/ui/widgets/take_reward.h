#pragma once

#include <functional>

#include "engine/routine/routine.h"
#include "engine/scene/node.h"

namespace keeneye {

class VisualEffect;

/// A view that can show a reward being taken.
class ITakeRewardView {
public:
    virtual void TakeRewardAnimation(int rewardValue, Action onComplete) = 0;

protected:
    ~ITakeRewardView() = default;
};

/// Pops up one coin and flies it from a world position to `target`, where it removes itself. Null when the effect
/// is missing.
Ref<VisualEffect> LaunchCoin(Vec2 from, const Node& target);

/// After a second, pops up to five coins out of `source` and flies them to `coinImage`, which shakes at each. Every
/// arrival calls `onArrival` with an equal share of `amount`; a remainder is not shown.
///
/// It ends with the last arrival, and at once for no coins. Run it on the view that holds the two nodes.
Routine FlyCoins(int amount, Ref<Node> source, Ref<Node> coinImage, std::function<void(int worth)> onArrival);

}  // namespace keeneye

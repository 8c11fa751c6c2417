#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace keeneye {

class Shape;
class Skeleton;

/// The player's way through the round: a bar with a star at the end of every picture.
class UIGameplayStars final : public Component {
public:
    /// Puts that many unlit stars on the bar.
    void Initialize(int picturesAmount);
    /// Glides to `totalProgress` (0 to 1), and lights each star when the bar is within `animationOffset` of it.
    void UpdateProgress(float totalProgress, Seconds animationTime, float animationOffset);

protected:
    void Build() override;

private:
    /// Where on the bar the star of that index stands.
    float Border(std::size_t star) const { return static_cast<float>(star + 1) / static_cast<float>(_stars.size()); }

    Ref<Shape> _progress;
    Ref<Node> _starHolder;
    std::vector<Ref<Skeleton>> _stars;
    std::size_t _litStars = 0;
    Tween _fill;
};

}  // namespace keeneye

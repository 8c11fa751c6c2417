#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace keeneye {

class Image;
class Skeleton;
class VanityTapZone;

/// Swaying, glittering, settling and shaken. Each is named as the figure names it.
enum class GoldenTreeAnimationType { animation = 1, animation2 = 2, animation3 = 3, animation4 = 4 };

/// The tree whose coins are picked one by one. Its node is its tap area, and it stands on that node's bottom edge.
class GoldenTree final : public Component {
public:
    /// Raised at the end of every tap.
    Event<> OnClickEventHandler;

    /// `callBack` runs whenever a coin has been picked.
    void Init(Action callBack);
    /// Shows the profile's gold.
    void Refresh();
    void SetSkin(std::optional<int> count);
    void PlayRandomAnimation();
    /// `callBack` does not wait for the animation.
    void PlayAnimation(GoldenTreeAnimationType animationType, const Action& callBack = nullptr);
    void Highlight(bool enable, int sortingOrder = 0);
    void OnClick();

protected:
    void Build() override;

private:
    void Collect();

    Ref<VanityTapZone> _tapZoneButton;
    Ref<Skeleton> _skeletonAnimation;
    Ref<Image> _spriteRenderer;
    Ref<Node> _treeRenderer;
    Action _callBack;
    std::optional<int> _oldTreeOrderInLayer, _oldSpriteRendererOrderInLayer;
};

}  // namespace keeneye

#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace keeneye {

/// Raises all the parts of an item's look together, for a look that is a template.
class VanityAnimationHolder final : public Component {
public:
    void Hightlight(bool isHighlight, int order = 0, bool withShadow = false);

protected:
    void Awake() override;

private:
    std::vector<Ref<Node>> _renderers;
    std::vector<int> _initialOrders;
};

}  // namespace keeneye

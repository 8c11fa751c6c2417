#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/data/vanity_data.h"

namespace keeneye {

class Image;
class LocalizedText;
class SimpleButton;

enum class VanityItemPanelType { Open = 1, Lock = 2, Select = 3 };

struct VanityItemPanel {
    Ref<Node> panel;
    VanityItemPanelType type;
};

/// An item's tile in the estate list. Each state has a panel of its own, and all of them are filled alike.
class UIVanityItem final : public Component {
public:
    static constexpr Vec2 kSize{216, 236};

    /// Only an available item's tile runs `callback`.
    void Init(const VanityData& vanityData, Action callback);
    void Refresh();
    void SetState(VanityItemPanelType state);

    const VanityData& Data() const { return _vanityData; }

protected:
    void Build() override;

private:
    std::vector<Ref<Image>> _vanityIcons;
    std::vector<VanityItemPanel> _panels;
    std::vector<Ref<LocalizedText>> _vanityName, _openedCount, _totalCount;
    Ref<SimpleButton> _button;
    VanityData _vanityData;
};

}  // namespace keeneye

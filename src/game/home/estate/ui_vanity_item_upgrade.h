#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/data/vanity_data.h"

namespace keeneye {

class Image;
class LocalizedText;
class SimpleButton;

enum class VanityItemUpgradePanelType { Current = 1, Previous = 2, Future = 3, Upgrade = 4 };

struct VanityItemUpgradePanel {
    Ref<Node> panel;
    VanityItemUpgradePanelType type;
    Ref<LocalizedText> level;
    Ref<Image> icon;
};

/// One grade in the estate list: the shown one, one to choose, the next to buy, or one that lies further ahead.
class UIVanityItemUpgrade final : public Component {
public:
    static constexpr Vec2 kSize{272, 400};

    /// `callback` runs when the server has answered a choice of this grade, whether or not the row is still there.
    void Init(VanityType type, const VanityGrade& vanityGradeData, Action callback, Action improve);
    void Refresh();
    void SetPanels(VanityItemUpgradePanelType type);

    const VanityGrade& VanityGradeData() const { return _vanityGradeData; }

protected:
    void Build() override;

private:
    std::vector<VanityItemUpgradePanel> _panels;
    Ref<SimpleButton> _improveButton, _selectButton;
    Ref<LocalizedText> _title, _starsCost;
    VanityGrade _vanityGradeData;
    Action _callback;
};

}  // namespace keeneye

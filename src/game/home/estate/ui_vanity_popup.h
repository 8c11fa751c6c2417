#pragma once

#include <vector>

#include "game/home/estate/vanity.h"
#include "game/ui/ui_base_popup.h"

namespace keeneye {

class LocalizedText;

/// One of the arrows with which the popup can point at its item.
struct Directions {
    Ref<Node> directionObj;
    VanityDirection direction;
};

/// Offers the next grade of one item, beside that item. Its record is a `Ref<Vanity>`; confirming means "buy".
class UIVanityPopup final : public UIBasePopup {
protected:
    void Build() override;
    void OnInit() override;
    /// It spends stars.
    bool GuardsTaps() const override { return true; }

private:
    void ShowSecondCondition(const VanityGrade& next);

    Ref<Node> _popupTransform;
    Ref<Image> _vanityIcon;
    Ref<LocalizedText> _vanityName, _upgradeLevel, _starsCount;
    Ref<SimpleButton> _closeButton, _buyButton;
    std::vector<Directions> _directions;
    Ref<Node> _upgradeTransform, _maxUpgradeText, _secondCondition;
    Ref<LocalizedText> _secondConditionTitle, _secondConditionCurrentCount, _secondConditionMaxCount;
    VanityData _vanityData;
    Ref<Vanity> _vanity;
};

}  // namespace keeneye

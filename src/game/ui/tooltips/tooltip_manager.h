#pragma once

#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace keeneye {

class RisingTooltip;

/// Short notes above everything else. Callers pass texts that are already localised.
class ITooltipManager {
public:
    /// A bubble by that node, which stays until it is closed; `callback` runs then.
    virtual void ShowTooltip(const std::string& text, const Node& anchor, Action callback = nullptr) = 0;
    /// A text that rises and fades: from just above `over` when that is still shown by then, else from the middle.
    virtual void ShowFloatingTooltip(const std::string& text, Seconds duration = 3s, const Node* over = nullptr) = 0;
    /// An amount with an icon that does the same.
    virtual void ShowIncomeTooltip(const std::string& value, SpritePtr sprite, Seconds duration = 3s) = 0;

protected:
    ~ITooltipManager() = default;
};

/// Opens bubbles at once, and lets rising tooltips take turns, the latest request first.
class TooltipManager final : public Component, public ITooltipManager {
public:
    void ShowTooltip(const std::string& text, const Node& anchor, Action callback = nullptr) override;
    void ShowFloatingTooltip(const std::string& text, Seconds duration = 3s, const Node* over = nullptr) override;
    void ShowIncomeTooltip(const std::string& value, SpritePtr sprite, Seconds duration = 3s) override;

protected:
    void Build() override;
    void Update() override;

private:
    struct TooltipWrapper {
        Ref<RisingTooltip> Tooltip;
        Seconds Duration;
        std::string Label;
    };

    std::vector<TooltipWrapper> _tooltips;
    Seconds _currentTimeLeft{0};
};

/// Makes the button on its node open a bubble with a localised text.
class UITooltipButton final : public Component {
public:
    void SetTooltipId(std::string id, std::vector<FormatArgument> values = {});

protected:
    void Awake() override;

private:
    void Open();

    std::string _tooltipId;
    std::vector<FormatArgument> _parameters;
};

}  // namespace keeneye

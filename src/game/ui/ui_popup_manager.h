#pragma once

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "game/ui/ui_base_popup.h"
#include "game/ui/ui_popup_type.h"

namespace keeneye {

/// How the popups of one type are made.
struct UIPopupInfo {
    UIpopupType Type;
    std::string templatePath;
    std::function<UIBasePopup&(Node&)> Make;
};

/// Opens and closes popups. They queue by weight, the heaviest first and equals in the order asked for, and only the
/// first one is shown.
class UIPopupManager final : public Component {
public:
    /// A later registration of a type takes the place of an earlier one.
    template <class TPopup>
    void Register(UIpopupType type, std::string templatePath) {
        std::erase_if(_popupsData, [type](const UIPopupInfo& info) { return info.Type == type; });
        _popupsData.push_back(
            {type, std::move(templatePath), [](Node& node) -> UIBasePopup& { return node.AddComponent<TPopup>(); }});
    }

    void Init(bool force = false);

    /// Null when the popup could not be made. A callback runs at most once, after the popup has left the queue. The
    /// popup is first seen once its pictures are ready.
    /// `removeDelay` is the real time that its `Hide` gets before it is destroyed.
    UIBasePopup* ShowPopup(UIpopupType type, std::any data = {}, int weight = 1,
                           PopupCallback confirmCallback = nullptr, PopupCallback cancelCallback = nullptr,
                           Seconds removeDelay = 0s, int orderInLayer = 0);
    /// Destroys every open popup at once, without its callbacks.
    void HideAll();
    void Refresh();

    /// The open popups; the first is the one that is shown.
    const std::vector<Ref<UIBasePopup>>& CurrentPopups() const { return _currentPopups; }
    /// Whether a popup is open, or waits in the queue, over the screen.
    bool IsAnyOpen() const;

protected:
    void Build() override;

private:
    PopupCallback Closing(PopupCallback then, Seconds removeDelay);
    /// False when the popup was not open any more.
    bool RemovePopup(UIBasePopup& popup, Seconds delay);
    void UpdatePopups();

    std::vector<UIPopupInfo> _popupsData;
    std::vector<Ref<UIBasePopup>> _currentPopups;
};

}  // namespace keeneye

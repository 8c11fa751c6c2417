#pragma once

#include <typeindex>
#include <vector>

#include "game/ui/sorting_orders.h"
#include "game/ui/ui_base_controller.h"

namespace keeneye {

class UILoadingScreen;
class UIPopupManager;

/// The windows and popups that were opened, the newest on top.
class ClosableStack {
public:
    void Push(IClosable& entry);
    void Pop();
    std::size_t Count() const { return _entries.size(); }

private:
    std::vector<Ref<IClosable>> _entries;
};

/// The last segment of a template's path, which names the nodes that are made from it.
std::string NameOfTemplate(std::string_view path);

/// The root of the user interface. It keeps one screen current, and owns the popups, the loading overlay and the
/// input lock.
class UIManager final : public Component {
public:
    keeneye::ClosableStack ClosableStack;

    /// Makes a screen known; it gets its controller at the next `Init`. A later registration takes the place of an
    /// earlier one.
    template <class TController, class TWindow>
    void Register(std::string templatePath, WhenHidden lifetime) {
        std::erase_if(_screens, [](const Screen& screen) { return screen.type == typeid(TController); });
        _screens.push_back(
            {typeid(TController),
             [](Node& node) -> UIBaseController& { return node.AddComponent<TController>(); },
             {std::move(templatePath), lifetime, [](Node& node) -> IWindow& { return node.AddComponent<TWindow>(); }}});
    }

    /// Makes the controllers: once, or with `force` anew, destroying every window and popup.
    void Init(bool force = false);

    /// Makes the screen of controller `T` current. Null when that fails.
    template <class T>
    IWindow* GetWindow(const ScreenArguments& args = {}) {
        return GetWindow(typeid(T), args);
    }
    template <class T>
    void RefreshWindow(const ScreenArguments& args = {}) {
        RefreshWindow(typeid(T), args);
    }
    template <class T>
    void HideWindow() {
        if (UIBaseController* controller = FindController(typeid(T))) controller->HideWindow();
    }
    void HideAllWindows();
    /// Refreshes the current screen and every popup.
    void Refresh();

    /// One flag, not a count: one unlock ends every lock but those held by an object.
    void Lock(bool isLocked = true);
    /// Keeps the screen locked until `Unlock(holder)` or the holder's end, whoever else unlocks it meanwhile.
    void Lock(Object& holder);
    void Unlock(const Object& holder);
    bool IsLocked() const { return _lockedSprite->IsActiveSelf(); }

    void ShowLoadscreen(const Action& onComplete = nullptr, int sortingOrder = sorting::kLoadingOverlay);
    void HideLoadscreen(bool fast = false);
    void ScaleLoadScreen();
    UILoadingScreen& Loadscreen() const { return *_loadscreen; }

    UIPopupManager& PopupManager() const { return *_popupManager; }
    /// A world position within the manager's rectangle, from its middle.
    Vec2 WorldToScreenPoint(Vec2 position) const { return Root().ToWorld().Inverse() * position; }

protected:
    void Build() override;
    void Update() override;

private:
    struct Screen {
        std::type_index type;
        std::function<UIBaseController&(Node&)> makeController;
        WindowTemplate window;
        Ref<UIBaseController> controller;
    };

    void ShowLock();
    IWindow* GetWindow(std::type_index type, const ScreenArguments& args);
    void RefreshWindow(std::type_index type, const ScreenArguments& args);
    /// Logs an unknown type.
    UIBaseController* FindController(std::type_index type) const;

    std::vector<Screen> _screens;
    Ref<Node> _safeAreaRect;
    Ref<Node> _controllers;
    Ref<Node> _lockedSprite;
    bool _locked = false;
    std::vector<Ref<Object>> _lockHolders;
    Ref<UIPopupManager> _popupManager;
    Ref<UILoadingScreen> _loadscreen;
    Ref<UIBaseController> _currentController;
};

}  // namespace keeneye

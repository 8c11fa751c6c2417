/*
 * Keeps one registered screen current and layers the popups, the input lock and the loading
 * overlay over it. Screens are registered first and get their controllers in Init; until then a
 * lookup by type fails. Opening a screen finds its controller, hands it the data, hides the
 * previous screen and shows the new one. The flag and the list of holders together decide the
 * lock, and ShowLock works out its state anew after each change to either.
 */
#include "game/ui/ui_manager.h"

#include "engine/core/type_name.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "game/frame/entry.h"
#include "game/match/gameplay_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/ui_loading_screen.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {

void ClosableStack::Push(IClosable& entry) {
    // Not every screen pops its entry, so those that are gone are cleared away here.
    std::erase_if(_entries, [](const Ref<IClosable>& old) { return !old; });
    _entries.emplace_back(entry);
}

void ClosableStack::Pop() {
    if (!_entries.empty()) _entries.pop_back();
}

// "ui/popups/shop" gives "shop". Without a slash, rfind returns npos, and npos + 1 wraps to 0, so
// the whole path is the name.
std::string NameOfTemplate(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

void UIManager::Build() {
    _safeAreaRect = Root().AddChild("screens", Stretch());
    _popupManager = Root().Add<UIPopupManager>("popups", Stretch());
    _lockedSprite = Root().Add<PointerTarget>("input_lock", Stretch()).Root();
    _lockedSprite->SortingOrder = sorting::kLock;
    // Matches the initial state, in which the flag is false and nobody holds the lock.
    _lockedSprite->SetActive(false);
    _loadscreen = Root().Add<UILoadingScreen>("loading_screen", Stretch());
}

void UIManager::Update() {
    // A holder may end without unlocking.
    if (!_lockHolders.empty()) ShowLock();
    if (!Engine::Current().Input().KeyWentUp(Key::P)) return;
    // A match's clock would run on behind the form, and the tutorial's dimmer would cover its buttons.
    if (Entry::Game().IsBusy() || Entry::Tutorial().IsTutorialActive) return;
    _popupManager->ShowPopup(UIpopupType::FEEDBACK);
}

void UIManager::Init(bool force) {
    // The node of the controllers doubles as the mark that this has run. A screen registered
    // afterwards therefore stays without a controller until a forced call.
    if (_controllers && !force) return;
    _popupManager->Init(force);
    for (const Screen& screen : _screens) {
        // Must come before the controllers' node is destroyed, while there is still a controller
        // to ask.
        if (screen.controller) screen.controller->DestroyWindow();
    }
    if (_controllers) _controllers->Destroy();
    _currentController = nullptr;

    _controllers = _safeAreaRect->AddChild("controllers");
    for (Screen& screen : _screens) {
        screen.controller = screen.makeController(*_controllers);
        screen.controller->Init(*_safeAreaRect, screen.window);
    }
}

IWindow* UIManager::GetWindow(std::type_index type, const ScreenArguments& args) {
    UIBaseController* controller = FindController(type);
    if (!controller) return nullptr;
    // Sent even when the screen is current already; in that case its window is returned without
    // being hidden or shown again.
    controller->SendData(args);
    if (_currentController == controller) return controller->Window();

    if (_currentController) _currentController->HideWindow();
    _currentController = controller;
    return controller->ShowWindow();
}

void UIManager::RefreshWindow(std::type_index type, const ScreenArguments& args) {
    UIBaseController* controller = FindController(type);
    if (!controller) return;
    // Empty arguments are not sent, so the controller refreshes with what it has; GetWindow does
    // send them.
    if (!args.empty()) controller->SendData(args);
    controller->Refresh();
}

void UIManager::HideAllWindows() {
    for (const Screen& screen : _screens) {
        if (screen.controller && screen.controller->IsShow()) screen.controller->HideWindow();
    }
    if (_currentController) _currentController->HideWindow();
    // Otherwise GetWindow would take its short way out for this screen and return the window
    // without showing it.
    _currentController = nullptr;
}

void UIManager::Refresh() {
    if (_currentController) _currentController->Refresh();
    _popupManager->Refresh();
}

void UIManager::Lock(bool isLocked) {
    _locked = isLocked;
    ShowLock();
}

void UIManager::Lock(Object& holder) {
    // Keeps a single entry for each holder, so that one Unlock is enough however often the same
    // object has locked.
    Unlock(holder);
    _lockHolders.emplace_back(holder);
    ShowLock();
}

void UIManager::Unlock(const Object& holder) {
    std::erase_if(_lockHolders, [&](const Ref<Object>& each) { return each == &holder; });
    ShowLock();
}

void UIManager::ShowLock() {
    // Dead holders go before the list is tested, or a holder that ended without unlocking would
    // keep the input locked.
    std::erase_if(_lockHolders, [](const Ref<Object>& each) { return !each.IsAlive(); });
    _lockedSprite->SetActive(_locked || !_lockHolders.empty());
}

void UIManager::ShowLoadscreen(const Action& onComplete, int sortingOrder) {
    _loadscreen->Show(onComplete, sortingOrder);
}

void UIManager::HideLoadscreen(bool fast) {
    _loadscreen->Hide(fast);
}

void UIManager::ScaleLoadScreen() {
    // Only the height counts: a root half as high again as the reference canvas gives a scale of
    // 1.5.
    _loadscreen->SetScale(Root().LocalRect().Size().y / kReferenceCanvas.y);
}

UIBaseController* UIManager::FindController(std::type_index type) const {
    for (const Screen& screen : _screens) {
        if (screen.type == type && screen.controller) return screen.controller.Get();
    }
    Entry::LogFormat(LogErrorType::CriticalError, "Controller {0} does not found", TypeName(type));
    return nullptr;
}

}  // namespace keeneye

/*
 * Keeps one window per screen and runs its life: built on the first showing, reused while it
 * lasts, and destroyed at once or after a delay once hidden. The hooks around each step belong to
 * the derived screens.
 */
#include "game/ui/ui_base_controller.h"

#include "engine/core/console.h"
#include "game/frame/entry.h"
#include "game/ui/ui_manager.h"

namespace keeneye {

void UIBaseController::Init(Node& parent, WindowTemplate windowTemplate) {
    _parentTransform = parent;
    _template = std::move(windowTemplate);
    OnInit();
}

IWindow* UIBaseController::ShowWindow() {
    const bool isNew = !_window;
    if (isNew) {
        Node& node = _parentTransform->AddChild(NameOfTemplate(_template.Path), Stretch());
        // On failure `_window` stays null, so the next request tries again.
        if (!console::Contain([&] { _window = _template.Make(node); })) {
            Entry::Log(LogErrorType::NotCriticalError, "Can't create field with reference " + _template.Path);
            node.Destroy();
            return nullptr;
        }
    }

    // A window may ask for another screen as it is initialised, and is then hidden already.
    const Ref<IWindow> window = _window;
    // A window shown again within the timeout is kept.
    _timeoutRoutine.Stop();
    BeforeShowWindow();
    window->SetActive(true);
    if (isNew) InitWindow(window->Root());
    // Skipped if the window was hidden while it was being initialised.
    if (IsShow()) AfterWindowShowen();
    return window.Get();
}

void UIBaseController::HideWindow() {
    // A running timeout means it is hidden already; going on would pop the closable stack a second
    // time.
    if (!_window || _timeoutRoutine.IsRunning()) return;
    OnHideWindow();
    if (_template.Lifetime == WhenHidden::Destroy) return DestroyWindow();
    _window->SetActive(false);
    _timeoutRoutine = StartRoutine(DestroyWindowLater());
}

bool UIBaseController::IsShow() const {
    return _window && _window->Root().IsActiveInHierarchy();
}

void UIBaseController::Refresh() {
    if (_window) _window->Refresh();
}

void UIBaseController::BeforeShowWindow() {
    Entry::UI().ClosableStack.Push(*_window);
}

void UIBaseController::OnHideWindow() {
    Entry::UI().ClosableStack.Pop();
}

void UIBaseController::DestroyWindow() {
    if (!_window) return;
    OnDestroyWindow();
    std::exchange(_window, nullptr)->Root().Destroy();
}

Routine UIBaseController::DestroyWindowLater() {
    co_await Wait(DESTROY_TIMEOUT);
    DestroyWindow();
}

}  // namespace keeneye

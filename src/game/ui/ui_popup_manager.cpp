/*
 * Opens popups into a queue sorted by weight and closes them again. ShowPopup makes the popup on a
 * node of its own, queues it, pushes it on the UI manager's closable stack and gives it wrapped
 * callbacks. Calling either callback takes the popup out of the queue through RemovePopup, and
 * only then runs what the caller passed. After an opening or such a removal, UpdatePopups shows
 * the front popup and hides the others.
 */
#include "game/ui/ui_popup_manager.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/frame/entry.h"
#include "game/ui/ui_manager.h"

namespace keeneye {

void UIPopupManager::Build() {
    Root().SortingOrder = sorting::kPopups;
}

void UIPopupManager::Init(bool force) {
    if (force) Root().DestroyChildren();
    _currentPopups.clear();
}

UIBasePopup* UIPopupManager::ShowPopup(UIpopupType type, std::any data, int weight, PopupCallback confirmCallback,
                                       PopupCallback cancelCallback, Seconds removeDelay, int orderInLayer) {
    const auto info = std::ranges::find(_popupsData, type, &UIPopupInfo::Type);
    if (info == _popupsData.end()) {
        Entry::LogFormat(LogErrorType::CriticalError, "Can't find {0} popup", NameOf(type));
        return nullptr;
    }

    // A popup that fails half way must not stay: it would cover the screen with nothing to tap.
    Node& node = Root().AddChild(NameOfTemplate(info->templatePath), Stretch());
    UIBasePopup* popup = nullptr;
    const bool made = console::Contain([&] {
        popup = &info->Make(node);
        // The place is before the first entry that is strictly lighter, or gone. With 3, 2, 1
        // open, a new weight of 2 lands between the 2 and the 1, so equals keep their order.
        const auto lighter =
            std::ranges::find_if(_currentPopups, [&](const auto& open) { return !open || open->Weight() < weight; });
        _currentPopups.emplace(lighter, popup);
        Entry::UI().ClosableStack.Push(*popup);
        // Runs after the popup is queued, so a popup that closes itself in here is found by
        // RemovePopup.
        popup->Init(weight, std::move(data), Closing(std::move(confirmCallback), removeDelay),
                    Closing(std::move(cancelCallback), removeDelay), orderInLayer);
    });
    if (!made) {
        Entry::LogFormat(LogErrorType::NotCriticalError, "There is no popup resource for {0}", NameOf(type));
        node.Destroy();
    } else {
        // Its pictures are decoded meanwhile, so that its first frame is a whole one.
        Engine::Current().Scene().ShowWhenReady(node);
    }
    UpdatePopups();
    return made ? popup : nullptr;
}

bool UIPopupManager::IsAnyOpen() const {
    return std::ranges::any_of(_currentPopups, [](const Ref<UIBasePopup>& popup) { return popup.IsAlive(); });
}

void UIPopupManager::HideAll() {
    // The queue is emptied before the first Remove, so a closing callback that runs meanwhile
    // finds nothing to remove and does not reach the caller.
    for (const Ref<UIBasePopup>& popup : std::exchange(_currentPopups, {})) {
        Entry::UI().ClosableStack.Pop();
        if (popup) popup->Remove();
    }
}

void UIPopupManager::Refresh() {
    for (const Ref<UIBasePopup>& popup : std::vector(_currentPopups)) {
        if (popup.IsAlive()) popup->Refresh();
    }
}

// Confirm and cancel are both wrapped in this way. Whichever comes first removes the popup; for
// the other, RemovePopup returns false and `then` is skipped.
PopupCallback UIPopupManager::Closing(PopupCallback then, Seconds removeDelay) {
    return [this, then = std::move(then), removeDelay](UIBasePopup& popup) {
        if (RemovePopup(popup, removeDelay) && then) then(popup);
    };
}

bool UIPopupManager::RemovePopup(UIBasePopup& popup, Seconds delay) {
    if (!popup.IsAlive() || std::erase(_currentPopups, &popup) == 0) return false;
    Entry::UI().ClosableStack.Pop();
    tween::After(popup, delay, [&popup] { popup.Remove(); }).InRealTime();
    // The node lives on until the delay is over, and must not take taps meant for what is under
    // it.
    popup.Root().CatchesPointer = false;
    popup.Hide();
    UpdatePopups();
    return true;
}

void UIPopupManager::UpdatePopups() {
    std::erase_if(_currentPopups, [](const Ref<UIBasePopup>& popup) { return !popup.IsAlive(); });
    // Over a copy, and checking again, because any of these calls may open or close a popup.
    for (const Ref<UIBasePopup>& popup : std::vector(_currentPopups)) {
        // Asked again after Refresh, which may have closed this popup or put a heavier one in
        // front. A popup that has left the queue by then is neither shown nor hidden here.
        const auto isFirst = [&] { return !_currentPopups.empty() && _currentPopups.front() == popup; };
        // Contained, so that a popup whose Refresh fails is still shown and the rest of the queue
        // is still gone through.
        if (isFirst()) console::Contain([&] { popup->Refresh(); });
        if (isFirst()) {
            popup->Show();
        } else if (std::ranges::count(_currentPopups, popup) > 0) {
            popup->Hide();
        }
    }
}

}  // namespace keeneye

#pragma once

#include <any>
#include <functional>

#include "game/ui/window.h"

namespace keeneye {

class UIBasePopup;
using PopupCallback = std::function<void(UIBasePopup&)>;

/// The base of every popup. Its node fills the canvas. A popup never destroys itself: it ends with `OnConfirm` or
/// `OnCancel`, which close it and then call back whoever asked for it.
class UIBasePopup : public IWindow {
public:
    /// Keeps the request, and then lets the popup read it in `OnInit`.
    void Init(int weight, std::any data, PopupCallback confirmCallback, PopupCallback cancelCallback,
              int orderInLayer = 0);

    int Weight() const { return _weight; }

    void Refresh() override {}
    /// Called whenever the popups change and this one is the first, also when it is shown already.
    virtual void Show() { SetActive(true); }
    /// May animate, for as long as the remove delay that the popup was opened with.
    virtual void Hide() { SetActive(false); }

    virtual void OnConfirm();
    virtual void OnCancel();
    virtual void OnClose() { OnCancel(); }
    void Close() override { OnClose(); }
    void Remove() { Root().Destroy(); }

protected:
    /// Reads the record, fills the views and binds the controls. `Build` has run.
    virtual void OnInit() {}
    /// True for a popup whose buttons spend coins or decide a match. Its controls take no tap whose press began before
    /// it showed, none for a moment after, none until the pointer has rested since, and none on the spot of the taps
    /// before it until the pointer leaves it: a run of taps that was meant for what lay there cannot land on them
    /// (`Input::TakesPress`).
    virtual bool GuardsTaps() const { return false; }

    void OnEnable() override { GuardTaps(); }

    /// The request's record. Throws when it is missing or of another type.
    template <class T>
    const T& Data() const {
        return std::any_cast<const T&>(_data);
    }
    /// Null when the record is missing or of another type.
    template <class T>
    const T* FindData() const {
        return std::any_cast<T>(&_data);
    }

private:
    void GuardTaps();

    std::any _data;
    PopupCallback _confirmCallback, _cancelCallback;
    int _weight = 1;
};

}  // namespace keeneye

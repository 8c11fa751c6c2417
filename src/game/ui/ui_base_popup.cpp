#include "game/ui/ui_base_popup.h"

namespace keeneye {
namespace {

/// Longer than a tap that is already on its way when the popup appears.
constexpr Seconds kTapGuardTime = 0.5s;

}  // namespace

void UIBasePopup::Init(int weight, std::any data, PopupCallback confirmCallback, PopupCallback cancelCallback,
                       int orderInLayer) {
    _weight = weight;
    _data = std::move(data);
    _confirmCallback = std::move(confirmCallback);
    _cancelCallback = std::move(cancelCallback);
    if (orderInLayer > 0) Root().SortingOrder = orderInLayer;
    OnInit();
    GuardTaps();
}

void UIBasePopup::GuardTaps() {
    if (GuardsTaps()) Root().IgnoresPressesUntil = Time::Real() + kTapGuardTime;
}

void UIBasePopup::OnConfirm() {
    if (_confirmCallback) _confirmCallback(*this);
}

void UIBasePopup::OnCancel() {
    if (_cancelCallback) _cancelCallback(*this);
}

}  // namespace keeneye

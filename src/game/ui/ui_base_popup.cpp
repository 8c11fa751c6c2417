/*
 * Stores what a popup was asked with and passes its answer to the matching callback.
 */
#include "game/ui/ui_base_popup.h"

namespace keeneye {

void UIBasePopup::Init(int weight, std::any data, PopupCallback confirmCallback, PopupCallback cancelCallback,
                       int orderInLayer) {
    _weight = weight;
    _data = std::move(data);
    _confirmCallback = std::move(confirmCallback);
    _cancelCallback = std::move(cancelCallback);
    // Zero keeps the order that `Build` chose.
    if (orderInLayer > 0) Root().SortingOrder = orderInLayer;
    OnInit();
    // `OnEnable` may have asked before the record arrived, and `GuardsTaps` can depend on it.
    GuardTaps();
}

void UIBasePopup::GuardTaps() {
    if (GuardsTaps()) Root().GuardsPressesFrom = Time::Real();
}

void UIBasePopup::OnConfirm() {
    if (_confirmCallback) _confirmCallback(*this);
}

void UIBasePopup::OnCancel() {
    if (_cancelCallback) _cancelCallback(*this);
}

}  // namespace keeneye

/*
 * Builds a star from two icons of the same size in the same place, of which SetStar shows exactly
 * one, and makes the whole node the button that runs Init's callback.
 */
#include "game/home/feedback/ui_star_item.h"

#include "game/ui/kit/kit.h"

namespace keeneye {

void UIStarItem::Build() {
    _emptyStar = kit::Icon(Root(), "rating_star_empty", {}, Root().Size.x).Root();
    _fillStar = kit::Icon(Root(), "rating_star_full", {}, Root().Size.x).Root();
    _button = Root().AddComponent<SimpleButton>();
}

void UIStarItem::Init(Action callback, bool fillStar) {
    _button->Initialize("tap_click", std::move(callback));
    SetStar(fillStar);
}

void UIStarItem::SetStar(bool fillStar) {
    _fillStar->SetActive(fillStar);
    _emptyStar->SetActive(!fillStar);
}

}  // namespace keeneye

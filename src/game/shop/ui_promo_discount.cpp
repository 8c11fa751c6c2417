/*
 * Shows the running promo's name with a timer that reads the profile's remaining time again at
 * each tick and does no counting of its own.
 */
#include "game/shop/ui_promo_discount.h"

#include <algorithm>

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/ui/kit/kit.h"

namespace keeneye {

void PromoTimer::Build() {
    _text = kit::Counter(Root(), "timer", "stopwatch", {}, 290);
}

void PromoTimer::Restart() {
    const auto show = [this] {
        // Time that has run below zero shows as 00:00:00.
        _text->SetText(Format("{0:hh\\:mm\\:ss}", Seconds(std::max(Entry::Content().Profile.PromoDuration, 0.f))));
    };
    show();
    // Ends the previous ticker, so that repeated calls do not leave several running.
    _tween.Kill();
    _tween = tween::Every(*this, 1s, show).InRealTime();
}

void UIPromoDiscount::Build() {
    Root().AddComponent<kit::Plate>(kit::Red).Colors.Glossy = false;
    kit::Icon(Root(), "party_popper", At(anchor::Left, 52, 8), 100);
    _label = kit::Text(Root(), "title", Stretch(120, 0, 350, 0), {}, kit::On(kit::Red, 48));
    _promoTimer = Root().Add<PromoTimer>("promo_timer", At(anchor::Right, -158, 0));
}

void UIPromoDiscount::Initialize(const PromoInfo* promo) {
    SetActive(promo != nullptr);
    // Leaves before the title is read through the null pointer.
    if (!promo) return;
    _promoTimer->Restart();
    _label->SetLocalizationKey(promo->Title);
}

}  // namespace keeneye

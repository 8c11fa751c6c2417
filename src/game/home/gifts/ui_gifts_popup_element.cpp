#include "game/home/gifts/ui_gifts_popup_element.h"

#include <algorithm>

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/media/sound_manager.h"
#include "game/server/server_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/popup_weights.h"
#include "game/ui/tooltips/tooltip_manager.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {
namespace {

constexpr float kLockedAlpha = 0.5f;

}  // namespace

void UIGiftsPopupElement::Init(UIGiftsPopupElementData data, Action closeCallback) {
    _data = std::move(data);
    _closeCallback = std::move(closeCallback);
    _icon->Sprite = kit::SpriteOf(_data.PresentData.resource_id);
    _price->SetText(std::to_string(_data.PresentData.price));
    _button->Initialize([this] { BuyPresent(); });
    Refresh();
}

void UIGiftsPopupElement::Refresh() {
    const ProfileGirlData* girl = Entry::Content().Profile.FindGirl(_data.GirlId);
    const bool bought = girl && std::ranges::count(girl->Presents, _data.PresentData.id) > 0;
    _bought->SetActive(bought);
    _button->SetActive(girl && !bought);
    _loackedState->SetActive(!girl);
    _icon->Root().Alpha = girl ? 1 : kLockedAlpha;
}

void UIGiftsPopupElement::BuyPresent() {
    if (Entry::Content().Profile.Coins < _data.PresentData.price) {
        Entry::Sound().PlaySound("tap");
        Entry::Tooltips().ShowFloatingTooltip(Entry::Locale().Get("not_enough_currency"));
        Entry::Popups().ShowPopup(UIpopupType::SHOP, {}, weight::kShopForPayment);
        return;
    }
    const auto onAnswer = [self = Ref(this)](bool bought) {
        Entry::UI().Lock(false);
        if (self.IsAlive()) self->OnAnswer(bought);
    };
    Entry::UI().Lock(true);
    Entry::Server().BuyPresent(_data.GirlId, _data.PresentData.id, onAnswer, kConnectionFailure);
}

void UIGiftsPopupElement::OnAnswer(bool bought) {
    Refresh();
    if (!bought) {
        Entry::Tooltips().ShowFloatingTooltip(Entry::Locale().Get("purchase_refused"));
    } else if (_data.OnConfirmCallback) {
        _data.OnConfirmCallback(_data.GirlId, _data.PresentData.id);
    }
    _closeCallback();
}

}  // namespace keeneye

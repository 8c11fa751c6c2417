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
    // A purchase whose answer was lost has given it all the same, and it goes to the room as an answered one does.
    if (bought && _wasOffered && !_isSending && _data.OnConfirmCallback) {
        _data.OnConfirmCallback(_data.GirlId, _data.PresentData.id);
    }
    _wasOffered = girl && !bought;
    _bought->SetActive(bought);
    _button->SetActive(girl && !bought && !_isSending);
    _sendingState->SetActive(girl && !bought && _isSending);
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
    // The server may have given the present all the same, which the profile that the failure brings then shows.
    const auto onFailed = [self = Ref(this)] {
        if (self.IsAlive()) {
            self->_isSending = false;
            self->Refresh();
        }
        kConnectionFailure();
    };
    Entry::UI().Lock(true);
    _isSending = true;
    Refresh();
    Entry::Server().BuyPresent(_data.GirlId, _data.PresentData.id, onAnswer, onFailed);
}

void UIGiftsPopupElement::OnAnswer(bool bought) {
    Refresh();  // Still on its way, since the present goes to the room below.
    _isSending = false;
    Refresh();
    if (!bought) {
        Entry::Tooltips().ShowFloatingTooltip(Entry::Locale().Get("purchase_refused"));
    } else if (_data.OnConfirmCallback) {
        _data.OnConfirmCallback(_data.GirlId, _data.PresentData.id);
    }
    _closeCallback();
}

}  // namespace keeneye

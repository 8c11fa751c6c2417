/*
 * Runs the moneybox popup: it shows the fill state, asks the server to empty a full box and
 * celebrates the coins gained. `ShowBox` reads the profile anew each time, so the popup holds no
 * count of its own that could grow stale.
 */
#include "game/home/moneybox/ui_moneybox_popup.h"

#include "game/frame/entry.h"
#include "game/home/moneybox/moneybox.h"
#include "game/server/server_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/tooltips/tooltip_manager.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_manager.h"

namespace keeneye {

void UIMoneyboxPopup::OnInit() {
    _closeButton->Initialize("tap_click", [this] { OnCancel(); });
    _openButton->Initialize([this] { BreakOpen(); });
    ShowBox();
}

void UIMoneyboxPopup::BreakOpen() {
    const Moneybox box = Moneybox::OfPlayer();
    // The button only looks disabled while the box is filling and still takes taps, so this check
    // is what stops the request.
    if (!box.IsFull()) return;

    // The coins are counted before the request, so the tooltip shows that sum even if the profile
    // has changed by the time of the answer. The lock is lifted before the popup is checked, or a
    // popup that is gone would leave the UI locked.
    const auto onAnswer = [self = Ref(this), coins = box.Coins] {
        Entry::UI().Lock(false);
        if (self.IsAlive()) self->OnEmptied(coins);
    };
    Entry::UI().Lock(true);
    Entry::Server().GetMoneyboxGold(onAnswer, kConnectionFailure);
}

void UIMoneyboxPopup::OnEmptied(int coins) {
    ShowBox();
    tween::Punch(*_pigIcon, _pigIcon->Root().Scale, Vec2(0.2f), 0.5s);
    Entry::Tooltips().ShowIncomeTooltip(Format("+{0}", coins), kit::SpriteOf("coin"));
}

void UIMoneyboxPopup::ShowBox() {
    const Moneybox box = Moneybox::OfPlayer();
    const bool full = box.IsFull();
    _hintText->SetLocalizationKey(full ? "moneybox_full" : "moneybox_filling");
    _hummerIcon->Sprite = kit::SpriteOf(full ? "icon_hummer_enabled" : "icon_hummer_disabled");
    _openButtonBack->Sprite = kit::SpriteOf(full ? "button_moneybox_enabled" : "button_moneybox_disabled");
    kit::Caption(*_openButton).Text().Outline = full ? kit::Green.Lip : kit::Grey.Lip;
    _openButton->EnableAnimations = full;
    _progressBar->SetProgress(box.Fill());
    _progressBar->SetText(Format("{0}/{1}", box.Coins, box.Limit));
    _pigIcon->Sprite = kit::SpriteOf(box.SpriteId());
    _rays->Root().Alpha = full ? 1 : 0.4f;
}

}  // namespace keeneye

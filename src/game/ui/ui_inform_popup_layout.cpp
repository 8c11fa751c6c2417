/*
 * Lays out the nodes of the two message popups on cards of the same measures. Only the looks and
 * default captions are set here; `OnInit` binds the buttons afterwards.
 */
#include "game/ui/kit/kit.h"
#include "game/ui/sorting_orders.h"
#include "game/ui/ui_inform_popup.h"

namespace keeneye {
namespace {

// Sizes and places go together: the icon ends 15 above the message, and the message 22 above the
// buttons.
constexpr Vec2 kCardSize{920, 640}, kMessageSize{800, 170}, kButtonSize{330, 116};
constexpr Place kIconPlace = At(0, 140), kMessagePlace = At(0, -40), kButtonsPlace = At(0, -205);
constexpr float kIconSize = 160;
constexpr auto kMessageStyle = kit::Body(46);

}  // namespace

void UIInformPopup::Build() {
    // Stands unless `Init` is given an order above zero.
    Root().SortingOrder = sorting::kMessages;
    auto& card = kit::Card(Root(), kCardSize);
    _title = kit::Ribbon(card, "warning_label");
    // Both icons share one place, as `OnInit` leaves just one of them active.
    _warningIcon = kit::Icon(card, "warning_sign", kIconPlace, kIconSize).Root();
    _questionIcon = kit::Icon(card, "magnifier", kIconPlace, kIconSize).Root();
    _description = kit::Text(card, "message", kMessagePlace, kMessageSize, kMessageStyle);

    auto& buttons = card.Add<LayoutGroup>("buttons", kButtonsPlace, {}, Row(40));
    _cancelButton = kit::Button(buttons, "cancel", kit::Red, {}, kButtonSize, "no_label");
    _confirmButton = kit::Button(buttons, "confirm", kit::Green, {}, kButtonSize, "ok_label");
}

void UINoConnectionPopup::Build() {
    Root().SortingOrder = sorting::kMessages;
    auto& card = kit::Card(Root(), kCardSize);
    kit::Ribbon(card, "warning_label");
    kit::Icon(card, "warning_sign", kIconPlace, kIconSize);
    // The text is fixed, so this popup needs no record.
    kit::Text(card, "message", kMessagePlace, kMessageSize, kMessageStyle, "no_connection_description");
    _onConfirm = kit::Button(card, "confirm", kit::Green, kButtonsPlace, kButtonSize, "ok_label");
}

}  // namespace keeneye

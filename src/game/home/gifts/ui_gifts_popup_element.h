#pragma once

#include "engine/scene/node.h"
#include "game/data/room_data.h"
#include "game/home/gifts/gifts_popup_info.h"

namespace keeneye {

class Image;
class LocalizedText;
class SimpleButton;

struct UIGiftsPopupElementData {
    ServerPresent PresentData;
    int GirlId = 0;
    PresentCallback OnConfirmCallback;
};

/// The tile of one present: for sale, on its way, given already, or locked while the player has not met the girl.
class UIGiftsPopupElement final : public Component {
public:
    static constexpr Vec2 kSize{210, 284};

    /// `closeCallback` runs after every answer to a purchase.
    void Init(UIGiftsPopupElementData data, Action closeCallback);
    /// Shows what the profile holds.
    void Refresh();

protected:
    void Build() override;

private:
    void BuyPresent();
    void OnAnswer(bool bought);

    Ref<Image> _icon;
    Ref<SimpleButton> _button;
    Ref<Node> _bought, _loackedState, _sendingState;
    Ref<LocalizedText> _price;
    UIGiftsPopupElementData _data;
    Action _closeCallback;
    bool _isSending = false;   ///< The purchase waits for the server's answer.
    bool _wasOffered = false;  ///< For sale when last shown.
};

}  // namespace keeneye

#pragma once

#include <array>
#include <vector>

#include "game/home/gifts/gifts_popup_info.h"
#include "game/ui/ui_base_popup.h"

namespace keeneye {

class LocalizedText;
class SimpleButton;
class UIGiftsPopupElement;
struct GirlData;

/// Shows the girls of a room, and sells the presents for each. It is opened with a `GiftsPopupInfo`.
class UIGiftsPopup final : public UIBasePopup {
public:
    static constexpr std::size_t GIRLS_LIMIT = 2;

protected:
    void Build() override;
    void OnInit() override;
    bool GuardsTaps() const override { return true; }
    /// The presents as each profile has them, also one given by a purchase whose answer was lost.
    void Refresh() override;

private:
    /// The half of the card that belongs to one girl.
    struct Booth {
        Ref<Node> Panel, GirlAnchor, Gifts;
        Ref<LocalizedText> Name;
    };

    static Booth BuildBooth(Node& parent, std::size_t place);
    void Fill(const Booth& booth, const GirlData& girl);

    Ref<SimpleButton> _closeButton;
    std::array<Booth, GIRLS_LIMIT> _booths;
    std::vector<Ref<UIGiftsPopupElement>> _tiles;
};

}  // namespace keeneye

/*
 * Fills one booth for each girl the popup was opened with, and puts a tile in it for each of her
 * presents. Tiles do the buying themselves; they get the purchase callback from the popup's data
 * and a way to close the popup.
 */
#include "game/home/gifts/ui_gifts_popup.h"

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/home/gifts/ui_gifts_popup_element.h"
#include "game/home/rooms/girl_view.h"
#include "game/ui/buttons.h"
#include "game/ui/localized_text.h"

namespace keeneye {

void UIGiftsPopup::OnInit() {
    _closeButton->Initialize("tap_click", [this] { OnCancel(); });
    const std::vector<int>& girlIds = Data<GiftsPopupInfo>().Girls;
    for (std::size_t place = 0; place < GIRLS_LIMIT; ++place) {
        // With one girl given, place 1 has no id, so its booth is hidden. An id unknown to the
        // content ends the same way, and ids past GIRLS_LIMIT are ignored.
        const GirlData* girl = place < girlIds.size() ? Entry::Content().FindGirl(girlIds[place]) : nullptr;
        _booths[place].Panel->SetActive(girl != nullptr);
        if (girl) {
            Fill(_booths[place], *girl);
        } else {
            Entry::LogFormat(LogErrorType::Warning, "The room has no girl at position {0}", place);
        }
    }
}

void UIGiftsPopup::Fill(const Booth& booth, const GirlData& girl) {
    GirlView::Create(*booth.GirlAnchor, girl);
    booth.Name->SetLocalizationKey(girl.Name);
    for (const ServerPresent& present : girl.Presents) {
        auto& tile =
            booth.Gifts->Add<UIGiftsPopupElement>(Format("gift_{0}", present.id), {}, UIGiftsPopupElement::kSize);
        tile.Init({present, girl.Id, Data<GiftsPopupInfo>().PurchaseCallback}, [this] { Close(); });
        _tiles.emplace_back(tile);
    }
}

void UIGiftsPopup::Refresh() {
    for (const Ref<UIGiftsPopupElement>& tile : _tiles) {
        // A reference may have outlived its tile.
        if (tile) tile->Refresh();
    }
}

}  // namespace keeneye

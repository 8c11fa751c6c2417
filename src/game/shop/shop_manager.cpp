/*
 * Lets a paid action go ahead when the profile's coins cover the cost, an exact match included, or
 * opens the shop.
 */
#include "game/shop/shop_manager.h"

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/ui/popup_weights.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {

bool ShopManager::TryPurchase(int cost) {
    if (Entry::Content().Profile.Coins >= cost) return true;
    Entry::Popups().ShowPopup(UIpopupType::SHOP, {}, weight::kShopForPayment);
    return false;
}

}  // namespace keeneye

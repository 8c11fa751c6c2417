#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace keeneye {

enum class ServerShopItemType { None, Coins, Vanity };

struct ServerShopItem {
    ServerShopItemType type = ServerShopItemType::None;
    int count = 0;
    std::map<std::string, int> parameters;  ///< An estate item carries "vanity_id" and "grade_idx".
};

struct ShopPackInfo {
    int Id = 0;
    float Profit = 0;
    std::vector<ServerShopItem> Items;
    int DiscountPercent = 0;
    bool UsersChoise = false;
    bool Available = false;  ///< An active promo offers it.
    bool BestPrice = false;
};

enum class PromoType { None, Double, Discount, NewPack };

struct PromoPosition {
    int Pack = 0;
    int PackToHide = 0;
};

struct PromoInfo {
    std::string Id;
    PromoType Type = PromoType::None;
    int Slot = 0;
    int Duration = 0;         ///< Seconds; the profile's figure once the promo is active.
    std::string Title;        ///< A localisation key.
    std::string Description;  ///< A localisation key.
    std::vector<PromoPosition> promo_positions;
};

using PromoPtr = std::shared_ptr<PromoInfo>;

}  // namespace keeneye

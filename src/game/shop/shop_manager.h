#pragma once

namespace keeneye {

/// The coin check that comes before every paid action.
class IShopManager {
public:
    virtual ~IShopManager() = default;

    /// True when the player holds `cost` coins; otherwise it opens the shop. Nothing is deducted: the server charges.
    virtual bool TryPurchase(int cost) = 0;
};

/// Checks against the profile's coins.
class ShopManager final : public IShopManager {
public:
    bool TryPurchase(int cost) override;
};

}  // namespace keeneye

#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "game/data/shop_data.h"

// The cards that packs are offered on. Each gives its node the size that it needs.

namespace keeneye {

class Image;
class LocalizedText;
class PriceTag;
class SimpleButton;

enum class ShopCardSize { Small, Medium, Big };

/// The sprite of a heap of that many coins.
std::string_view GetMoneyIcon(int count);
/// Items of one type stay in the pack's order.
std::vector<ServerShopItem> SortedByType(const std::vector<ServerShopItem>& items, bool coinsFirst);

/// The card of a pack of coins, small or big.
class UIShopPackMainItem final : public Component {
public:
    explicit UIShopPackMainItem(ShopCardSize size) : _size(size) {}

    void Init(const ShopPackInfo& info);

protected:
    void Build() override;

private:
    ShopCardSize _size;
    Ref<LocalizedText> _discountPercentText, _moneyRewardText;
    Ref<PriceTag> _price;
    /// The rosette that goes with the discount, and the heap of coins on it.
    Ref<Image> _mainIcon, _moneyIcon;
    Ref<Node> _hit, _discountTransform;
};

/// One reward of a bundle: coins, or something for the estate.
class UIShopStarterPackSubItem final : public Component {
public:
    explicit UIShopStarterPackSubItem(ShopCardSize size) : _size(size) {}

    /// `plusEnable` joins it to the cell above with a plus sign.
    void Init(const ServerShopItem& info, bool plusEnable = false);

protected:
    void Build() override;

private:
    void ShowCoins(int count);
    void ShowVanity(int vanityId, int gradeIndex);

    ShopCardSize _size;
    Ref<Node> _moneyTransform, _hints, _vanityTransform, _plus;
    Ref<LocalizedText> _moneyText, _hintsText, _vanityText, _vanityGradeIndexText;
    Ref<Image> _moneyIcon, _vanityIcon;
};

/// The card of a bundle of up to four rewards.
class UIShopStarterPackItem final : public Component {
public:
    void Init(const ShopPackInfo& info);

protected:
    void Build() override;

private:
    void SpawnElements(const std::vector<ServerShopItem>& items, ShopCardSize cellSize);

    Ref<LocalizedText> _titleText, _discountText;
    Ref<PriceTag> _price;
    Ref<Node> _topGroup, _botGroup, _plus;
};

/// A pack in the shop that has only one list.
class UIShopElement final : public Component {
public:
    /// The heap of coins grows with `i`, the place in the list.
    void Initialize(int i, const ShopPackInfo& pack);
    /// A tile stays as it was first shown.
    void Refresh() {}
    void ApplyPromo(const ShopPackInfo& /*pack*/) {}

protected:
    void Build() override;

private:
    Ref<LocalizedText> _actualPriceLabel, _actualAmountLabel;
    Ref<SimpleButton> _buyButton;
    Ref<Image> _icon;
};

/// A red seal for a discount, on the top right corner of a card.
LocalizedText& DiscountBadge(Node& card, Vec2 offset, float size);

}  // namespace keeneye

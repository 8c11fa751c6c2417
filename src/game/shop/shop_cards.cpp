/*
 * Fills the shop's cards with a pack's amounts, pictures, discount and price. A bundle's card
 * sorts its rewards, picks a cell size by their number and spawns a cell for each, which then
 * shows coins or a vanity item. Coin pictures come from one table of tiers; prices come through
 * PriceTag or, in the list tile, straight from FindPrice. The nodes are made in the Build methods,
 * so each Init counts on Build having run.
 */
#include "game/shop/shop_cards.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/assets/assets.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/frame/resource_manager.h"
#include "game/shop/price_tag.h"
#include "game/ui/kit/kit.h"
#include "platform/settings.h"

namespace keeneye {
namespace {

struct CoinTier {
    int from;
    std::string_view sprite;
};

// Has to ascend and start at 0, because GetMoneyIcon does a binary search on it and steps back one
// from the result.
constexpr std::array<CoinTier, 5> kCoinTiers{
    {{0, "1_coins_shop"}, {130, "2_coins_shop"}, {300, "3_coins_shop"}, {700, "4_coins_shop"}, {2000, "5_coins_shop"}}};

/// The server chooses these ids, so a picture that the game lacks leaves the one that is there.
void SetSpriteIfKnown(Image& image, const std::string& id) {
    if (SpritePtr sprite = Entry::Resources().GetResource<Sprite>(id, true)) image.Sprite = std::move(sprite);
}

// Gives -1 for a parameter that the item does not carry.
int ParameterOf(const ServerShopItem& item, const std::string& name) {
    return item.parameters.contains(name) ? item.parameters.at(name) : -1;
}

}  // namespace

std::string_view GetMoneyIcon(int count) {
    // Finds the first tier above the count, then steps back: 130 finds 300 and yields
    // "2_coins_shop", while 129 finds 130 and yields "1_coins_shop". Raising negative counts to 0
    // means there is a tier to step back to.
    const auto above = std::ranges::upper_bound(kCoinTiers, std::max(count, 0), {}, &CoinTier::from);
    return std::prev(above)->sprite;
}

std::vector<ServerShopItem> SortedByType(const std::vector<ServerShopItem>& items, bool coinsFirst) {
    const auto rank = [&](const ServerShopItem& item) { return static_cast<int>(item.type) * (coinsFirst ? 1 : -1); };
    std::vector<ServerShopItem> sorted;
    // Each item goes in behind those of equal rank, which keeps their order. Types 2, 1, 2 become
    // 1, 2, 2 with `coinsFirst` and 2, 2, 1 without it, as the negated rank turns around only the
    // types.
    for (const auto& item : items) sorted.insert(std::ranges::upper_bound(sorted, rank(item), {}, rank), item);
    return sorted;
}

void UIShopPackMainItem::Init(const ShopPackInfo& info) {
    const bool isDiscounted = info.DiscountPercent >= 1;
    _price->Init(info, isDiscounted ? PriceTag::OldPrice::Rounded : PriceTag::OldPrice::Hidden);
    SetSpriteIfKnown(*_mainIcon, Format("{0}_discount", info.DiscountPercent));
    _hit->SetActive(info.UsersChoise);
    _discountTransform->SetActive(isDiscounted);
    _discountPercentText->SetText(Format("{0}%", info.DiscountPercent));

    const auto coins = std::ranges::find(info.Items, ServerShopItemType::Coins, &ServerShopItem::type);
    // A pack without coins leaves the amount and the heap as they were.
    if (coins == info.Items.end()) return;
    _moneyRewardText->SetText(std::to_string(coins->count));
    _moneyIcon->Sprite = kit::SpriteOf(GetMoneyIcon(coins->count));
}

void UIShopStarterPackSubItem::Init(const ServerShopItem& info, bool plusEnable) {
    _plus->SetActive(plusEnable);
    // An item without a type changes only the plus; both reward groups stay as they are.
    if (info.type == ServerShopItemType::None) return;
    _moneyTransform->SetActive(info.type == ServerShopItemType::Coins);
    _vanityTransform->SetActive(info.type == ServerShopItemType::Vanity);
    if (info.type == ServerShopItemType::Coins) {
        ShowCoins(info.count);
    } else {
        ShowVanity(ParameterOf(info, "vanity_id"), ParameterOf(info, "grade_idx"));
    }
}

void UIShopStarterPackSubItem::ShowCoins(int count) {
    _moneyText->SetText(std::to_string(count));
    _moneyIcon->Sprite = kit::SpriteOf(GetMoneyIcon(count));
    const int hintCost = Entry::Content().Balance.OpenHintCosts;
    _hints->SetActive(hintCost > 0);
    // Whole hints only: 100 coins at a cost of 30 show "~ 3". The check also keeps a cost of 0 out
    // of the division.
    if (hintCost > 0) _hintsText->SetText(Format("~ {0}", count / hintCost));
}

void UIShopStarterPackSubItem::ShowVanity(int vanityId, int gradeIndex) {
    // Grades count from 0 but are shown from 1. Widening before the addition keeps the largest int
    // from overflowing.
    _vanityGradeIndexText->SetText(std::to_string(std::int64_t{gradeIndex} + 1));
    _vanityText->SetLocalizationKey(Format("vanity_unlock_{0}_{1}", vanityId, gradeIndex));
    const VanityData* item = Entry::Content().FindVanity(static_cast<VanityType>(vanityId));
    // The name and the grade are already set, so an item that is not found only keeps the picture
    // it had.
    if (!item) return;
    const auto grade = std::ranges::find(item->Grades, gradeIndex, &VanityGrade::GradeIndex);
    if (grade != item->Grades.end()) SetSpriteIfKnown(*_vanityIcon, grade->IconResId);
}

void UIShopStarterPackItem::Init(const ShopPackInfo& info) {
    // With no rewards, or more than four, SpawnElements does not run, so the plus has to be hidden
    // here.
    _plus->SetActive(false);
    const std::vector<ServerShopItem> items = SortedByType(info.Items, true);
    switch (items.size()) {
        case 1: SpawnElements(items, ShopCardSize::Big); break;
        case 2: SpawnElements(items, ShopCardSize::Medium); break;
        case 3:
        case 4: SpawnElements(items, ShopCardSize::Small); break;
        default: break;
    }
    _titleText->SetLocalizationKey(Format("promo_pack_{0}", info.Id));
    _price->Init(info, PriceTag::OldPrice::Rounded);
    _discountText->SetText(Format("-{0}%", info.DiscountPercent));
}

void UIShopStarterPackItem::SpawnElements(const std::vector<ServerShopItem>& items, ShopCardSize cellSize) {
    // Three or four rewards put two in the top row and the rest below; two stand one above the
    // other; a single one leaves the bottom row empty and the plus hidden.
    const std::size_t inTopRow = items.size() > 2 ? 2 : 1;
    _plus->SetActive(items.size() > inTopRow);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Node& row = i < inTopRow ? *_topGroup : *_botGroup;
        // Cells are added and none removed, so a card takes one Init.
        row.Add<UIShopStarterPackSubItem>("cell", {}, {}, cellSize).Init(items[i]);
    }
}

void UIShopElement::Initialize(int i, const ShopPackInfo& pack) {
    // Places past the end of the table share the largest heap: `i` = 7 becomes 4.
    _icon->Sprite = kit::SpriteOf(kCoinTiers[std::min<std::size_t>(i, kCoinTiers.size() - 1)].sprite);
    const platform::Price* price = FindPrice(pack.Id);
    _actualPriceLabel->SetText(price && !price->text.empty() ? Format("{0} {1}", price->text, price->currency)
                                                             : Format("USD {0}", pack.Profit));
    if (!pack.Items.empty()) _actualAmountLabel->SetText(std::to_string(pack.Items.back().count));
    _buyButton->Initialize("buy_shop", ExplainNoPayments);
}

}  // namespace keeneye

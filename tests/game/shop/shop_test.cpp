/*
 * Plays the coin shop from the outside: the tests open it through a purchase that cannot be paid
 * or directly as a popup, tap its nodes, and read the texts and the visibility that result. Packs
 * are laid out when the popup opens, so changes to the player's day or to the pack list come
 * before that. The card and promo tests go without the shop and hand a ShopPackInfo straight to
 * the component or popup.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "game/data/content.h"
#include "game/frame/resource_manager.h"
#include "game/media/effects/reward_effects.h"
#include "game/shop/price_tag.h"
#include "game/shop/shop_cards.h"
#include "game/shop/shop_manager.h"
#include "game/shop/ui_shop_popup.h"
#include "game/shop/ui_shop_popup_new.h"
#include "game/ui/kit/kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "support/game_driver.h"

namespace keeneye {
namespace {

using testing::ElementsAre;

// T must be the class registered for SHOP, as the reference cast throws otherwise. Everything is
// hidden first so that a shop already on screen opens again with the current content, and the step
// gives it a frame to settle.
template <class T = UIShopPopup>
T& OpenShop(GameDriver& game) {
    Entry::Popups().HideAll();
    auto& shop = dynamic_cast<T&>(*Entry::Popups().ShowPopup(UIpopupType::SHOP));
    game.Step();
    return shop;
}

/// The ids of the packs whose cards are shown there, in order.
std::vector<int> PacksIn(GameDriver& game, std::string_view path) {
    std::vector<int> ids;
    // Cards are found from their buy buttons by climbing to the ancestor whose name starts with
    // "pack_"; each such button has to sit under one. From "pack_13" the part after the underscore
    // gives 13.
    for (const SimpleButton* button : game.At(path).GetAllInChildren<SimpleButton>()) {
        if (button->Root().Name != "buy") continue;
        const Node* card = &button->Root();
        while (!card->Name.starts_with("pack_")) card = card->Parent();
        ids.push_back(std::stoi(card->Name.substr(card->Name.find('_') + 1)));
    }
    return ids;
}

ServerShopItem Coins(int count) {
    return {ServerShopItemType::Coins, count};
}

// grade_idx counts from zero, so a card shows this one as grade 2.
const ServerShopItem kCar{ServerShopItemType::Vanity, 1, {{"vanity_id", 2}, {"grade_idx", 1}}};

TEST(CoinCheck, OpensAShopThatIsUsableOverPopupsTheOverlayAndTheLock) {
    GameDriver game;
    const int coins = Entry::Content().Profile.Coins;
    EXPECT_TRUE(Entry::Shop().TryPurchase(coins));
    EXPECT_FALSE(game.Shows("popups/Shop"));

    Entry::Popups().ShowPopup(UIpopupType::ADS);
    EXPECT_FALSE(Entry::Shop().TryPurchase(coins + 1));
    Entry::UI().ShowLoadscreen();
    game.Step();
    EXPECT_EQ(game.TextOf("Shop/balance"), std::to_string(coins));

    game.Tap("Shop/ads");
    game.Tap("placeholder_ad/close");
    game.WaitForServer();
    EXPECT_EQ(game.TextOf("Shop/balance"), std::to_string(coins + 15));
    game.Tap("Shop/close");
    EXPECT_TRUE(game.Shows("popups/Ads"));
}

TEST(CoinCheck, AWaitThatCannotBePaidLeadsToTheShopAndBackHome) {
    GameDriver game;
    game.EditPlayer([](auto& player) {
        player.coins = 0;
        player.has_free_timer_reset = false;
        player.wait_started_at = static_cast<std::int64_t>(Time::Utc().time_since_epoch() / 1s);
    });
    game.TapWhenReady("Main/play");
    game.TapWhenReady("popups/ads_offer/watch");
    game.Tap("placeholder_ad/close");
    game.WaitForServer();
    EXPECT_EQ(Entry::Content().Profile.Coins, 15);

    // Takes away the 15 coins that the advert has just paid, so that buying fails and leads to the
    // shop.
    game.EditPlayer([](auto& player) { player.coins = 0; });
    game.Tap("popups/buy");
    game.Advance(2s);
    game.Tap("Shop/close");
    EXPECT_TRUE(game.CanTap("Main/play"));
}

TEST(Shop, LaysOutTheDaysPacks) {
    GameDriver game;
    OpenShop(game);
    EXPECT_THAT(PacksIn(game, "Shop/first_page"), ElementsAre(12, 11, 16, 13));
    EXPECT_EQ(game.TextOf("Shop/banner/title"), "Coin sale");
    // One day, one hour, one minute and 2.5 seconds. After 1.1 seconds 90061.4 are left, shown as
    // 01:01:01 because the timer leaves out the whole day.
    Entry::Content().Profile.PromoDuration = 90062.5f;
    game.Advance(1.1s);
    EXPECT_EQ(game.TextOf("Shop/banner/timer"), "01:01:01");

    game.Tap("Shop/pack_13/buy");
    game.Advance(0.5s);
    EXPECT_THAT(game.TextOf("Tooltips"), testing::HasSubstr("Nothing is for sale"));
    game.Tap("Shop/next_page");
    EXPECT_THAT(PacksIn(game, "Shop/second_page"), ElementsAre(15, 14));
    game.Tap("Shop/previous_page");
    EXPECT_FALSE(game.Shows("Shop/second_page"));

    // An earlier first day makes the account a day older, which brings up another day's packs.
    game.EditPlayer([](auto& player) { --player.first_day; });
    for (ShopPackInfo& pack : Entry::Content().ShopPacks) pack.Available &= pack.Id < 16;
    Entry::Content().Balance.IsADSDisabled = true;
    OpenShop(game);
    EXPECT_THAT(PacksIn(game, "Shop/first_page"), ElementsAre(7, 6, 10, 8));
    EXPECT_FALSE(game.Shows("Shop/banner"));
    EXPECT_FALSE(game.Shows("Shop/ads"));
    EXPECT_EQ(game.At("Shop/next_page").Position.y, 0);
}

TEST(Shop, EveryPackOfTheRulesHasItsPriceAndRosette) {
    GameDriver game;
    // Equal sizes also catch a price without a pack, which the loop over the packs cannot see.
    EXPECT_EQ(Entry::Content().ShopPacks.size(), game.settings.prices.size());
    for (const ShopPackInfo& pack : Entry::Content().ShopPacks) {
        const platform::Price* price = FindPrice(pack.Id);
        ASSERT_TRUE(price) << pack.Id;
        EXPECT_FLOAT_EQ(static_cast<float>(price->amount), pack.Profit) << pack.Id;
        EXPECT_EQ(price->text, Format("{0:F2}", price->amount));
        EXPECT_TRUE(kit::SpriteOf(Format("{0}_discount", pack.DiscountPercent)));
    }
}

TEST(Shop, TheCalendarHoldsTheInputOnlyWhileItMoves) {
    GameDriver game;
    // On day 3 the two days before it show as taken, while day 3 itself is still locked.
    game.EditPlayer([](auto& player) { player.daily_bonus_day = 3; });
    OpenShop(game);
    game.Tap("Shop/daily_bonus");
    EXPECT_TRUE(Entry::UI().IsLocked());
    EXPECT_FALSE(game.CanTap("Shop/close_daily_bonus"));
    game.Advance(1s);
    EXPECT_EQ(game.FindAll("Shop/days/taken").size(), 2);
    EXPECT_EQ(game.TextOf("Shop/day_3/locked/coins"), "30");

    game.Tap("Shop/close_daily_bonus");
    game.Advance(1.1s);
    EXPECT_FALSE(game.Shows("Shop/calendar"));
    game.Tap("Shop/daily_bonus");
    // Hidden while the calendar is still moving: its lock has to go with the popup, or the game
    // would take no more input.
    Entry::Popups().HideAll();
    EXPECT_FALSE(Entry::UI().IsLocked());
}

TEST(Shop, ARewardFliesFromTodayIntoTheBalance) {
    GameDriver game;
    const int coins = Entry::Content().Profile.Coins;
    for (const int today : {1, 99}) {
        Entry::Content().Profile.LastDailyBonus = today;
        UIShopPopup& shop = OpenShop(game);
        int completions = 0;
        shop.TakeRewardAnimation(7, [&] { ++completions; });
        // Closing at once must not cut the animation short: the lock still holds after 2.6
        // seconds, and after 4.6 the completion has run once and the shop still shows the new
        // balance.
        shop.Close();
        game.Advance(2.6s);
        EXPECT_TRUE(Entry::UI().IsLocked());
        EXPECT_GT(game.Get<UICoinEffect>("VFX").Root().SortingOrder, shop.Root().SortingOrder);
        game.Advance(2s);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(game.TextOf("Shop/balance"), std::to_string(coins + 5));
        EXPECT_TRUE(game.Shows("Shop/day_1/taken"));
        EXPECT_FALSE(game.Shows("Shop/day_1/locked"));
        EXPECT_FALSE(Entry::UI().IsLocked());
    }
}

TEST(ShopCards, ShowTheOldPriceOnlyWhenThereIsOne) {
    GameDriver game;
    struct Case {
        int packId, discount;
        std::string price, oldPrice;
    };
    // The old price is the price divided by what the discount leaves: 4.99 / 0.8 = 6.2375, shown
    // as 6.24. At 100 percent that would divide by zero, and pack 99 has no price to start from,
    // so neither shows one, though both keep their discount mark.
    for (const Case& given : {Case{17, 20, "4.99 USD", "6.24 USD"}, Case{17, 0, "4.99 USD", ""},
                              Case{17, 100, "4.99 USD", ""}, Case{99, 20, "No product data", ""}}) {
        Node& card = Entry::UI().Root().AddChild("offer");
        card.AddComponent<UIShopPackMainItem>(ShopCardSize::Big)
            .Init({.Id = given.packId, .Items = {kCar, Coins(60), Coins(5)}, .DiscountPercent = given.discount});
        EXPECT_EQ(game.TextOf("offer/buy"), given.price);
        EXPECT_EQ(game.Shows("offer/old_price") ? game.TextOf("offer/old_price") : "", given.oldPrice);
        EXPECT_EQ(game.Shows("offer/discount"), given.discount > 0);
        EXPECT_EQ(game.TextOf("offer/coins"), "60");
        // The next case uses the name "offer" again and must not find this card.
        card.Destroy();
    }
}

TEST(ShopCards, ABundleShowsItsCoinsFirstWithTheHintsThatTheyBuy) {
    GameDriver game;
    const auto show = [&](std::vector<ServerShopItem> items, int hintCost) {
        if (Node* old = game.Find("offer")) old->Destroy();
        Entry::Content().Balance.OpenHintCosts = hintCost;
        Entry::UI().Root().Add<UIShopStarterPackItem>("offer").Init({.Id = 16, .Items = std::move(items)});
    };
    // The coins go to the top although the car is listed first. At 40 coins a hint, 130 buy 3.25,
    // shown as 3.
    show({kCar, Coins(130), Coins(129)}, 40);
    EXPECT_EQ(game.FindAll("offer/top/money").size(), 2);
    EXPECT_EQ(game.TextOf("offer/top/hints"), "~ 3");
    EXPECT_EQ(game.TextOf("offer/top/coins"), "130");
    EXPECT_EQ(game.TextOf("offer/bottom/grade"), "2");
    EXPECT_TRUE(game.Shows("offer/plus"));

    // Hints that cost nothing cannot be counted by division, so they are left out, and a single
    // item needs no plus.
    show({Coins(130)}, 0);
    EXPECT_FALSE(game.Shows("offer/hints"));
    EXPECT_FALSE(game.Shows("offer/plus"));
    // The round brackets make five copies of the car; for that many items the bundle shows no
    // cells.
    show(std::vector(5, kCar), 40);
    EXPECT_FALSE(game.Shows("offer/cell"));

    EXPECT_EQ(GetMoneyIcon(129), "1_coins_shop");
    EXPECT_EQ(GetMoneyIcon(130), "2_coins_shop");
    EXPECT_EQ(GetMoneyIcon(2000), "5_coins_shop");
}

TEST(ShopList, HasEveryPackTheCheapestFirst) {
    GameDriver game;
    Entry::Content().ShopPacks = {{.Id = 99, .Profit = 2.5f, .Items = {Coins(1), Coins(2)}}, {.Id = 6, .Profit = 1}};
    // Replaces the popup behind SHOP, so it has to come before OpenShop asks for the new class.
    Entry::Popups().Register<UIShopPopupNew>(UIpopupType::SHOP, "Prefabs/Popups/ShopNew");
    OpenShop<UIShopPopupNew>(game);
    EXPECT_THAT(PacksIn(game, "ShopNew"), ElementsAre(6, 99));
    EXPECT_EQ(game.TextOf("pack_6/buy"), "0.99 USD");
    // Pack 99 has no store price, so its button falls back on Profit.
    EXPECT_EQ(game.TextOf("pack_99/buy"), "USD 2.5");
    EXPECT_EQ(game.TextOf("pack_99/amount"), "2");
}

TEST(PromoPopup, ListsEstateItemsFirstAndDoesNotRoundTheOldPrice) {
    GameDriver game;
    Entry::Popups().ShowPopup(UIpopupType::PROMO,
                              ShopPackInfo{.Id = 17, .Items = {Coins(10), kCar}, .DiscountPercent = 20});
    game.Advance(0.3s);
    const std::vector<Node*> cells = game.At("Promo/rewards").Children();
    ASSERT_EQ(cells.size(), 2);
    EXPECT_TRUE(cells[0]->Find("vanity")->IsActiveSelf());
    // A plus joins a cell to the one before it, so the first has none.
    EXPECT_FALSE(cells[0]->Find("plus")->IsActiveSelf());
    EXPECT_TRUE(cells[1]->Find("plus")->IsActiveSelf());
    // The same 4.99 / 0.8 as on the shop card, but not rounded to 6.24 here.
    EXPECT_EQ(game.TextOf("Promo/old_price"), "6.2375 USD");
    EXPECT_TRUE(game.Shows("Promo/shopkeeper"));
    game.Tap("Promo/close");

    // With three items the shopkeeper is left out, and a full discount leaves no old price to work
    // out.
    Entry::Popups().ShowPopup(UIpopupType::PROMO,
                              ShopPackInfo{.Id = 17, .Items = {kCar, kCar, kCar}, .DiscountPercent = 100});
    EXPECT_FALSE(game.Shows("Promo/shopkeeper"));
    EXPECT_FALSE(game.Shows("Promo/old_price"));
}

}  // namespace
}  // namespace keeneye

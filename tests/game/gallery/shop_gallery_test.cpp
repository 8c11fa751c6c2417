/*
 * Shows the shop in several states, then promos, the ad popup and placeholder ads. Both tests keep
 * one game throughout, so the order counts: an edit of the player takes the shop from its sale to
 * the time after it, and the list version replaces the first shop only at the end.
 */
#include "game/ads/ads_manager.h"
#include "game/ads/ads_offer.h"
#include "game/data/content.h"
#include "game/gallery/gallery.h"
#include "game/shop/ui_shop_popup.h"
#include "game/shop/ui_shop_popup_new.h"
#include "game/ui/kit/kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {
namespace {

TEST(Gallery, TheShop) {
    GameDriver game{PlayerAtLevel(2)};
    const auto open = [&] {
        Entry::Popups().ShowPopup(UIpopupType::SHOP);
        game.Step();
    };
    Exhibit(game, "shop", open);
    ExhibitInOtherWindows(game, "shop");
    Exhibit(game, "shop_second_page", [&] {
        open();
        game.Tap("Shop/next_page");
    });

    // Five days on there is no sale, and the bundle has three rewards.
    game.EditPlayer([](auto& player) {
        // Moving the first day back ages the player by five days while the clock stays where it
        // is.
        player.first_day -= 5;
        player.daily_bonus_day = 4;
    });
    Exhibit(game, "shop_without_sale", open);
    Exhibit(game, "shop_daily_bonus", [&] {
        open();
        game.Tap("Shop/daily_bonus");
        game.Advance(1s);
    });

    Exhibit(game, "shop_reward", [&] {
        // The cast to a reference throws if SHOP is served by a class not derived from
        // UIShopPopup, so this stays ahead of the registration below.
        auto& shop = dynamic_cast<UIShopPopup&>(*Entry::Popups().ShowPopup(UIpopupType::SHOP));
        game.Step();
        shop.TakeRewardAnimation(70, {});
        game.Advance(3.9s);
    });

    Entry::Popups().Register<UIShopPopupNew>(UIpopupType::SHOP, "Prefabs/Popups/ShopNew");
    Exhibit(game, "shop_list", open);
}

TEST(Gallery, PromosAndAds) {
    GameDriver game;
    for (const int pack : {17, 18}) {
        Exhibit(game, Format("promo_{0}", pack), [&] {
            Entry::Popups().ShowPopup(UIpopupType::PROMO, *Entry::Content().FindShopPack(pack));
            game.Advance(0.3s);
        });
    }
    Exhibit(game, "ads_popup", [&] {
        UIBasePopup* popup = Entry::Popups().ShowPopup(UIpopupType::ADS);
        popup->Root().Add<AdsOffer>("offer", At(0, -470), AdsOffer::kSize);
        game.Advance(0.3s);
    });
    Entry::Ads().ShowRewardedVideo(AdsType::MainMenu);
    // The ad is already up; the exhibit only lets it run for 0.1 s.
    Exhibit(game, "placeholder_ad", [&] { game.Advance(0.1s); });
    game.Tap("placeholder_ad/close");
    Entry::Ads().ShowInterstitialVideo(AdsType::AfterInterstitialLevel);
    Exhibit(game, "placeholder_interstitial", [&] { game.Advance(0.1s); });
}

}  // namespace
}  // namespace keeneye

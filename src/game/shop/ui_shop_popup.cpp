/*
 * Runs the shop window on the nodes that Build made: it spawns the packs on two pages, and opens
 * and closes the daily-bonus calendar. Opening and closing drive three things at once, the dimmer,
 * the mask over the calendar and the scroll's animation, and the input stays locked until that
 * animation ends. _shown decides which way the next click goes. PlayReward uses the same opening
 * and then flies the coins, while _animationPlaying makes the base class ignore OnClose.
 */
#include "game/shop/ui_shop_popup.h"

#include <algorithm>

#include "engine/skeleton/skeleton.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/media/sound_manager.h"
#include "game/shop/shop_cards.h"
#include "game/shop/ui_daily_reward_item.h"
#include "game/shop/ui_promo_discount.h"
#include "game/ui/buttons.h"
#include "game/ui/sorting_orders.h"
#include "game/ui/ui_manager.h"

namespace keeneye {
namespace {

constexpr int kBannerSlot = 1;
constexpr float kDimmerAlpha = 0.6f;
constexpr Seconds kDimTime = 1s, kUnrollTime = 0.7s, kRollUpTime = 0.9s;

// Null when no current promo has the banner's slot. The raw pointer does not keep the promo alive;
// the profile's list holds it.
const PromoInfo* BannerPromo() {
    const std::vector<PromoPtr>& promos = Entry::Content().Profile.CurrentPromos;
    const auto promo = std::ranges::find(promos, kBannerSlot, &PromoInfo::Slot);
    return promo == promos.end() ? nullptr : promo->get();
}

}  // namespace

void UIShopPopup::OnInit() {
    UIShopPopupBase::OnInit();
    ShowFirstPage(true);
    _firstChangePageButton->Initialize([this] { ShowFirstPage(false); });
    _secondChangePageButton->Initialize([this] { ShowFirstPage(true); });
    // Without ads the video button above is hidden, so this one moves from y -130 to the middle of
    // the shelf.
    if (Entry::Content().Balance.IsADSDisabled) _firstChangePageButton->Root().Position.y = 0;

    _showDailyRewardsButton->Initialize([this] { OnDailyRewardClick(); });
    _closeDailyRewardsButton->Initialize([this] { OnDailyRewardClick(); });
    // The first frame has the scroll rolled up and unseen.
    _dailyBonusAnimations->SetAnimation(0, "open", false)->TimeScale = 0;

    RegeneratePacks();
    SpawnBonuses();
}

void UIShopPopup::OnDisable() {
    // A hidden scroll stands still, and would never release the lock.
    if (_inputLock->IsActiveSelf()) LockInput(false);
}

void UIShopPopup::ShowFirstPage(bool first) {
    _firstPage->SetActive(first);
    _secondPage->SetActive(!first);
}

// Cards stand in the order of these calls. The rows are not cleared first, so this runs once, from
// OnInit.
void UIShopPopup::RegeneratePacks() {
    using enum ShopElementType;
    _promoBanner->Initialize(BannerPromo());
    // The higher id of each pair is the same pack on sale.
    SpawnPack(Small, {7, 12}, *_firstPageSmallPacksTransform);
    SpawnPack(Small, {6, 11}, *_firstPageSmallPacksTransform);
    const bool hasStarterPack = SpawnPack(StarterPack, {16, 17, 18}, *_firstPagePacks);
    // The starter pack takes this pack's room on the first page. With it, 10 or 15 moves to the
    // second page and joins 9 or 14; without it, the second page has just 9 or 14.
    SpawnPack(Big, {10, 15}, hasStarterPack ? *_secondPagePacks : *_firstPagePacks);
    SpawnPack(Big, {8, 13}, *_firstPagePacks);
    SpawnPack(Big, {9, 14}, *_secondPagePacks);
}

bool UIShopPopup::SpawnPack(ShopElementType type, std::initializer_list<int> packIds, Node& container) {
    const std::vector<ShopPackInfo>& packs = Entry::Content().ShopPacks;
    // The order of ShopPacks decides, not that of packIds: if 7 and 12 are both available, the one
    // that comes first in the shop's list is shown.
    const auto pack = std::ranges::find_if(
        packs, [&](const ShopPackInfo& offer) { return offer.Available && std::ranges::count(packIds, offer.Id) > 0; });
    if (pack == packs.end()) return false;

    Node& card = container.AddChild(Format("pack_{0}", pack->Id));
    if (type == ShopElementType::StarterPack) {
        card.AddComponent<UIShopStarterPackItem>().Init(*pack);
    } else {
        card.AddComponent<UIShopPackMainItem>(type == ShopElementType::Small ? ShopCardSize::Small : ShopCardSize::Big)
            .Init(*pack);
    }
    return true;
}

void UIShopPopup::SpawnBonuses() {
    using enum DailyRewardItemPanelType;
    for (const auto& [day, bonus] : Entry::Content().Balance.DailyBonus) {
        auto& tile = _dailyRewardTransform->Add<UIDailyRewardItem>(Format("day_{0}", day));
        // With LastDailyBonus at 3, days 1 and 2 are Taken, and day 3 is still Locked like the
        // later ones. PlayReward stamps it.
        tile.Init({day, bonus.coins}, day < Entry::Content().Profile.LastDailyBonus ? Taken : Locked);
        _dailyRewardsList[day] = tile;
    }
}

void UIShopPopup::OnDailyRewardClick() {
    Entry::Sound().PlaySound("tap_tab");
    if (_shown) {
        CloseDailyRewards();
    } else {
        OpenDailyRewards();
    }
}

void UIShopPopup::OpenDailyRewards() {
    _shown = true;
    _closeDailyRewardsButton->SetActive(true);
    _mask->SetActive(true);
    // A closing fade that is still running would switch the button off at its end.
    _fadeTween.Kill();
    _fadeTween = tween::Fade(*_closeDailyRewardsButton->Image(), kDimmerAlpha, kDimTime);
    Reveal(0, 1, kUnrollTime);
    AnimateScroll("open");
}

void UIShopPopup::CloseDailyRewards() {
    _shown = false;
    _fadeTween.Kill();
    _fadeTween = tween::Fade(*_closeDailyRewardsButton->Image(), 0, kDimTime).OnComplete([this] {
        _closeDailyRewardsButton->SetActive(false);
    });
    Reveal(1, 0, kRollUpTime).OnComplete([this] { _mask->SetActive(false); });
    AnimateScroll("close");
}

// The lock goes on before the animation starts, and its completion takes it off. Clearing the
// tracks also drops the entry that OnInit froze at TimeScale 0.
void UIShopPopup::AnimateScroll(const std::string& animation) {
    LockInput(true);
    _dailyBonusAnimations->ClearTracks();
    _dailyBonusAnimations->SetAnimation(0, animation, false)->OnComplete = [this] { LockInput(false); };
}

Tween UIShopPopup::Reveal(float from, float to, Seconds duration) {
    // The mask clips, so its width is what shows: at 0.5 of a parent 1400 wide, the left 700 of
    // the calendar.
    const auto fill = [this](float amount) { _mask->Size.x = amount * _mask->Parent()->Size.x; };
    fill(from);
    _revealTween.Kill();
    return _revealTween = tween::Value(*this, from, to, duration, fill).SetEase(Ease::Linear);
}

// The node and the UI manager's lock change together, which lets OnDisable tell from the node
// whether the lock is still held.
void UIShopPopup::LockInput(bool locked) {
    _inputLock->SetActive(locked);
    Entry::UI().Lock(locked);
}

void UIShopPopup::TakeRewardAnimation(int realAmount, Action onComplete) {
    StartRoutine(PlayReward(realAmount, std::move(onComplete)));
}

// Expects the calendar to be closed, since the click it imitates is a toggle.
Routine UIShopPopup::PlayReward(int realAmount, Action onComplete) {
    OnDailyRewardClick();
    _animationPlaying = true;
    co_await WaitUntil([this] { return _dailyBonusAnimations->Current()->IsComplete(); });
    // The end of the opening animation releases the lock, so it has to be taken again here, after
    // the wait, for the flight of the coins.
    LockInput(true);

    // The balance counts the coins in, so it stays lit while the calendar dims the rest.
    const Ref<Node> purse = Ref(*_coinImage->Parent());
    purse->SortingOrder = sorting::kShop + 1;

    // If the day has no tile, the coins start from the row of days instead.
    Ref<Node> source = _dailyRewardTransform;
    if (const auto today = _dailyRewardsList.find(Entry::Content().Profile.LastDailyBonus);
        today != _dailyRewardsList.end()) {
        today->second->PlayTakeAnimation();
        source = today->second->Root();
    }
    co_await FlyCoins(realAmount, source, _coinImage, [this](int worth) {
        Entry::Sound().PlaySound("buy_shop");
        ShowBalance(_balanceValue + worth);
    });

    // The flag, the sorting order and the lock are restored before the callback, so that it may
    // close the shop.
    _animationPlaying = false;
    purse->SortingOrder.reset();
    LockInput(false);
    if (onComplete) onComplete();
}

}  // namespace keeneye

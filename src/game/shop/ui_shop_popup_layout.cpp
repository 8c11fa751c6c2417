/*
 * Adds to the base stall what this shop needs: the banner, two pages with their rows for packs,
 * the calendar and the input lock. The rows start without packs and the calendar without days,
 * since OnInit spawns both from the content. Both pages are built active, and ShowFirstPage then
 * picks one.
 */
#include "engine/assets/template.h"
#include "engine/skeleton/skeleton.h"
#include "game/frame/entry.h"
#include "game/frame/resource_manager.h"
#include "game/shop/ui_promo_discount.h"
#include "game/shop/ui_shop_popup.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

constexpr float kCardGap = 30;
/// Room for the discount seals that stand out of the small cards' corners, over the shadow of the card above.
constexpr float kSmallCardGap = 40;
constexpr Place kPageButtonPlace = At(836, -130);
/// The sheet of the figure "daily_bonus_panel".
constexpr Vec2 kScrollSize{1400, 490};

}  // namespace

void UIShopPopup::Build() {
    UIShopPopupBase::Build();
    _promoBanner = _shelf->Add<UIPromoDiscount>("banner", At(0, 400), {860, 76});
    _showDailyRewardsButton = SideButton(*_shelf, "daily_bonus", At(-836, 150), "gift", "shop_daily_bonus");

    _firstPage = _shelf->AddChild("first_page");
    _firstPagePacks = _firstPage->Add<LayoutGroup>("packs", {}, {}, Row(kCardGap)).Root();
    LayoutGroup::Rules smallPacks = Column(kSmallCardGap);
    smallPacks.FitSize = true;
    _firstPageSmallPacksTransform = _firstPagePacks->Add<LayoutGroup>("small_packs", {}, {}, smallPacks).Root();
    _firstChangePageButton = SideButton(*_firstPage, "next_page", kPageButtonPlace, "icon_arrow", "shop_more_offers");

    _secondPage = _shelf->AddChild("second_page");
    _secondPagePacks = _secondPage->Add<LayoutGroup>("packs", {}, {}, Row(kCardGap, anchor::Bottom)).Root();
    _secondPagePacks->Size.y = 630;
    // Added before OnInit spawns the packs, so the shopkeeper comes first in the row.
    kit::Icon(*_secondPagePacks, "shopkeeper", {}, 460);
    _secondChangePageButton =
        SideButton(*_secondPage, "previous_page", kPageButtonPlace, "icon_arrow", "shop_first_offers");
    // Both buttons use the same arrow, and this one points back.
    kit::IconOf(*_secondChangePageButton).Root().Rotation = 180;

    BuildDailyRewards();
    // Comes last, to lie over the pages and the calendar. It stays inactive until LockInput needs
    // it.
    _inputLock = Root().Add<PointerTarget>("shop_lock", Stretch()).Root();
    _inputLock->SetActive(false);
}

void UIShopPopup::BuildDailyRewards() {
    // The dimmer is also the close button, so a click beside the scroll closes the calendar. It
    // starts at alpha 0, from which OpenDailyRewards fades it in.
    Node& dimmer = Root().Add<Shape>("close_daily_bonus", Stretch(), {}, kit::Night.Lip.WithAlpha(0));
    _closeDailyRewardsButton = dimmer.AddComponent<SimpleButton>();
    _closeDailyRewardsButton->EnableAnimations = false;
    dimmer.SetActive(false);

    Node& scroll = Root().AddChild("scroll", {}, kScrollSize);
    const auto figure = Entry::Resources().GetResource<Template>("daily_bonus_panel");
    // OnInit uses the skeleton without a check, so a missing figure has to stop the build here.
    if (!figure) throw std::runtime_error("The shop lacks its daily-bonus scroll");
    _dailyBonusAnimations = figure->Instantiate(scroll)->GetInChildren<Skeleton>();

    const Place fromLeft = At(anchor::Left, 0, 0).Pivoted(anchor::Left);
    // Mask and sheet are both pinned to the left edge. As Reveal widens the mask from 0, the sheet
    // keeps its full size and stands still, and is uncovered rather than stretched.
    _mask = scroll.AddChild("calendar", fromLeft, {0, kScrollSize.y});
    _mask->Clips = true;
    _mask->SetActive(false);
    Node& sheet = _mask->AddChild("sheet", fromLeft, kScrollSize);
    kit::Text(sheet, "title", At(0, 164), {1000, 70}, kit::Ink(56), "shop_daily_bonus");
    _dailyRewardTransform = sheet.Add<LayoutGroup>("days", At(0, 2), {}, Row(16)).Root();
    kit::Text(sheet, "note", At(0, -166), {1160, 56}, kit::Body(36), "shop_daily_bonus_note");
}

}  // namespace keeneye

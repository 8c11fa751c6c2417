/*
 * Builds the stall that the shop windows stand in: the backdrop with its counter and awning, the
 * sign, the purse with the balance, the close button and the shelf. A subclass calls this Build
 * first and then hangs its cards and side buttons on _shelf. Buttons get their looks here and
 * their actions later, in OnInit.
 */
#include "game/ads/video_button.h"
#include "game/shop/ui_shop_popup_base.h"
#include "game/ui/sorting_orders.h"

namespace keeneye {
namespace {

constexpr Color kWoodLight = Color::Hex(0xE2A55E), kWood = Color::Hex(0xA8642C), kWoodDark = Color::Hex(0x6E3A16);
constexpr float kShelfY = -46;
/// The counter's top, below the middle of the window.
constexpr float kCounterDepth = 362;

/// Enough stripes for a window four times as wide as it is high.
void Awning(Node& stall) {
    // With the middle one that makes 29 stripes of 160, or 4640 across.
    constexpr int kStripesEachWay = 14;
    constexpr Vec2 kStripe{160, 244};
    for (int i = -kStripesEachWay; i <= kStripesEachWay; ++i) {
        // An odd negative i gives -1, not 1, so the test is against 0 and the colours alternate on
        // both sides of the red middle stripe.
        const kit::Palette& cloth = i % 2 == 0 ? kit::Red : kit::Cream;
        const float x = static_cast<float>(i) * kStripe.x;
        stall.Add<Shape>("shadow", At(anchor::Top, x, -14), kStripe, kit::Night.Lip.WithAlpha(0.5f), kRound);
        stall.Add<Shape>("stripe", At(anchor::Top, x, 0), kStripe, RoundedStyle{kRound, cloth.Top, cloth.Bottom});
    }
}

void Counter(Node& stall) {
    // The anchors span the lower half of the window. Taking 362 off the height and moving the
    // centre down by half of that, 181, keeps the lower edge on the window's. In a window 1080
    // high the counter is 540 - 362 = 178 high.
    const Place lowerPart{
        {0, -kCounterDepth / 2}, anchor::BottomLeft, anchor::Right, anchor::Center, {0, -kCounterDepth}};
    Node& front = stall.Add<Shape>("counter", lowerPart, {}, RoundedStyle{0, kWood, kWoodDark});
    const Place topEdge{{0, 0}, anchor::TopLeft, anchor::TopRight};
    front.Add<Shape>("shadow", topEdge.Pivoted(anchor::Top), {0, 46}, kWoodDark);
    front.Add<Shape>("board", topEdge, {0, 68}, RoundedStyle{0, kWood, kWoodLight});
    kit::Text(front, "note", At(anchor::Top, 0, -110), {1700, 64}, kit::Light(40).Colored(kit::Cream.Bottom),
              "shop_no_payments");
}

}  // namespace

void UIShopPopupBase::Build() {
    Root().SortingOrder = sorting::kShop;
    Node& stall = kit::Backdrop(Root());
    kit::Icon(stall, "glow", {}, 1900).Tint = kit::Violet.Bottom.WithAlpha(0.6f);
    Counter(stall);
    Awning(stall);

    Node& sign = kit::Panel(stall, "sign", kit::Violet, At(anchor::Top, 0, -72), {480, 104});
    kit::Text(sign, "title", Stretch(32, 0, 32, 0), {}, kit::On(kit::Violet, 64), "shop_title");
    Node& purse = kit::Panel(stall, "purse", kit::Night, At(anchor::TopLeft, 190, -70), {290, 84}, 42.f);
    _coinImage = kit::Icon(purse, "coin", At(anchor::Left, 26, 0), 104).Root();
    _balance = kit::Text(purse, "balance", Stretch(86, 0, 24, 0), {}, kit::Light(52));
    _closeButton = kit::CloseButton(stall);
    _closeButton->Root().Position = {-90, -70};

    // Positions on the shelf count from its centre, so the video button at y 150 is 150 - 46 = 104
    // above the middle of the stall.
    _shelf = stall.AddChild("shelf", At(0, kShelfY));
    _adsButton = SideButton(*_shelf, "ads", At(836, 150), "clapper_large");
    kit::Recolor(*_adsButton, kit::Green);
    kit::Caption(*_adsButton).SetText(VideoRewardText());
    // The caption shrinks from 176 wide to 110 and moves left, which leaves room for the coin
    // beside it.
    kit::Caption(*_adsButton).Root().SetPlace(At(-24, -66), {110, 64});
    kit::Caption(*_adsButton).Text().Format.Size = 48;
    kit::Icon(*_adsButton, "coin", At(54, -66), 52);
}

SimpleButton& UIShopPopupBase::SideButton(Node& parent, std::string name, const Place& place, std::string_view spriteId,
                                          std::string_view key) {
    // A copy, so that taking the gloss away leaves the shared kit::Blue as it is.
    kit::Palette matt = kit::Blue;
    matt.Glossy = false;
    Node& face = kit::Panel(parent, std::move(name), matt, place, {196, 220}, 40.f);
    kit::Icon(face, spriteId, At(0, 36), 116).Root().Name = "icon";
    kit::Text(face, "caption", At(0, -64), {176, 80}, kit::On(matt, 32).Wrapped(), key);
    return face.AddComponent<SimpleButton>();
}

}  // namespace keeneye

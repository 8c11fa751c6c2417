/*
 * Builds the nodes of the shop's cards and reward cells and keeps the references that their Init
 * methods fill later. The cards share a plate, and most of them a price place and a discount seal,
 * while a cell takes its measures from LayoutOf. Cell sizes, row places and plus signs add up to
 * one another, so a change to one number calls for a check of the others.
 */
#include "game/shop/price_tag.h"
#include "game/shop/shop_cards.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

constexpr float kCardHeight = 630, kCardRadius = 40;
constexpr Place kPricePlace = At(anchor::Bottom, 0, 76);
constexpr Vec2 kPriceSize{310, 96};

void CardFace(Node& card, Vec2 size) {
    card.Size = size;
    card.AddComponent<kit::Plate>(kit::Cream, kCardRadius);
}

constexpr kit::TextStyle Amount(float size) {
    return kit::Light(size, kit::Yellow.Text);
}

// Returns the node so that the caller can show or hide the sign.
Node& PlusSign(Node& parent, const Place& place) {
    Node& plus = parent.Add<Shape>("plus", place, Vec2(56), RoundedStyle{kRound, kit::Green.Top, kit::Green.Bottom});
    kit::Icon(plus, "icon_plus", {}, 38);
    return plus;
}

/// Where the parts of a reward cell go.
struct CellLayout {
    Vec2 size;
    Place icon;
    float iconSize;
    /// The amount above the hints, or else the name of an estate item in the room of both.
    Place amount, hints, name;
    Vec2 nameSize;
    // The other text measures of a cell are multiples of this: at 40 the amount is 64 and the bulb
    // 56, while hints and names use 40 itself.
    float textSize;
};

// A small or big cell has its icon above the texts, a medium one has it to their left. Big leaves
// the switch for the last return, so every path yields a layout.
constexpr CellLayout LayoutOf(ShopCardSize size) {
    switch (size) {
        case ShopCardSize::Small:
            return {{250, 176}, At(0, 28), 124, At(-62, -56), At(58, -56), At(0, -58), {232, 56}, 26};
        case ShopCardSize::Medium:
            return {{512, 176}, At(-148, 2), 180, At(96, 30), At(96, -42), At(96, 0), {290, 150}, 40};
        case ShopCardSize::Big: break;
    }
    return {{512, 366}, At(0, 52), 270, At(-110, -124), At(120, -124), At(0, -124), {470, 100}, 42};
}

}  // namespace

// Negative offsets move the seal inwards from the corner. The result is the label, not the seal; a
// caller that wants to hide the whole seal takes the label's parent. The text grows with the seal:
// 112 gives 112 * 0.32 = 35.84.
LocalizedText& DiscountBadge(Node& card, Vec2 offset, float size) {
    Node& seal = card.Add<Shape>("discount", At(anchor::TopRight, offset.x, offset.y), Vec2(size),
                                 RoundedStyle{kRound, kit::Red.Top, kit::Red.Bottom});
    seal.AddComponent<Shape>(kWhite, kRound, 5.f);
    seal.Rotation = -12;
    return kit::Text(seal, "percent", Stretch(10), {}, kit::On(kit::Red, size * 0.32f));
}

void UIShopPackMainItem::Build() {
    Node& card = Root();
    const bool isSmall = _size == ShopCardSize::Small;
    CardFace(card, isSmall ? Vec2(400, 300) : Vec2(380, kCardHeight));

    _mainIcon = kit::Icon(card, "0_discount", isSmall ? At(-108, 66) : At(0, 116), isSmall ? 160 : 330);
    _moneyIcon = kit::Icon(*_mainIcon, "1_coins_shop", At(0, 4), _mainIcon->Root().Size.x * 0.92f);
    // The discount seal stands out of the corner by no more than a neighbour's shadow leaves room for, and clear of
    // the amount and of the favourite's badge.
    _moneyRewardText = kit::Text(card, "coins", isSmall ? At(52, 50) : At(0, -96), {isSmall ? 180 : 330, 100},
                                 Amount(isSmall ? 70 : 86));
    // The size is passed to Add because PriceTag's Build makes its button as large as its own
    // node.
    _price = isSmall ? card.Add<PriceTag>("price", At(anchor::Bottom, 0, 62), {kPriceSize.x, 76})
                     : card.Add<PriceTag>("price", kPricePlace, kPriceSize);

    // Shifted left to make room for the seal. On the big card the badge ends 80 right of the
    // middle, and the seal, centred at 190 - 40 = 150 with a radius of 56, begins at 94.
    _hit = kit::Panel(card, "hit", kit::Blue, At(anchor::Top, -30, -12), {220, 58}).Root();
    kit::Text(*_hit, "text", Stretch(16, 0, 16, 0), {}, kit::On(kit::Blue, 34), "shop_favourite");
    _discountPercentText = isSmall ? DiscountBadge(card, {-30, -30}, 88) : DiscountBadge(card, {-40, -42}, 112);
    // The seal itself, so that hiding it takes the disc and the percentage away together.
    _discountTransform = _discountPercentText->Root().Parent();
}

void UIShopStarterPackSubItem::Build() {
    const CellLayout layout = LayoutOf(_size);
    Root().Size = layout.size;
    kit::Well(Root(), "well", Stretch(), {});

    _moneyTransform = Root().AddChild("money", Stretch());
    _moneyIcon = kit::Icon(*_moneyTransform, {}, layout.icon, layout.iconSize);
    _moneyText = kit::Text(*_moneyTransform, "coins", layout.amount, {}, Amount(layout.textSize * 1.6f));
    _hints = _moneyTransform->AddChild("hints", layout.hints);
    // Pinned by its right edge, so a longer number grows to the left, away from the bulb. At a
    // text size of 40 it ends at 24, just where the bulb begins: 52 less half of 56.
    _hintsText = kit::Text(*_hints, "count", At(layout.textSize * 0.6f, 0).Pivoted(anchor::Right), {},
                           kit::Ink(layout.textSize).Aligned(anchor::Right));
    kit::Icon(*_hints, "bulb", At(layout.textSize * 1.3f, 2), layout.textSize * 1.4f);

    _vanityTransform = Root().AddChild("vanity", Stretch());
    // Coins are the look a cell starts with, until Init picks a group by type.
    _vanityTransform->SetActive(false);
    _vanityIcon = kit::Icon(*_vanityTransform, "gift", layout.icon, layout.iconSize * 0.86f);
    _vanityText =
        kit::Text(*_vanityTransform, "name", layout.name, layout.nameSize, kit::Ink(layout.textSize).Wrapped());
    Node& star = kit::Icon(*_vanityTransform, "star", At(anchor::TopLeft, 38, -36), 64);
    _vanityGradeIndexText = kit::Text(star, "grade", At(0, -3), {}, Amount(28));

    // Centred 7 above the cell's top edge, which is the middle of the gap of 14 between a bundle's
    // two rows.
    _plus = PlusSign(Root(), At(anchor::Top, 0, 7));
}

void UIShopStarterPackItem::Build() {
    Node& card = Root();
    CardFace(card, {560, kCardHeight});
    // It leaves the discount seal in the corner clear.
    Node& ribbon = kit::Panel(card, "ribbon", kit::Violet, At(anchor::Top, -46, -30), {400, 84});
    _titleText = kit::Text(ribbon, "title", Stretch(24, 0, 24, 0), {}, kit::On(kit::Violet, 44));
    // Two small cells and the gap fill the row: 250 + 12 + 250 = 512. Cells hang from the top
    // edge, so a big one, 366 high, reaches from 222 down to -144, which is also the lower edge of
    // the bottom row.
    _topGroup = card.Add<LayoutGroup>("top", At(0, 134), {512, 176}, Row(12, anchor::Top)).Root();
    _botGroup = card.Add<LayoutGroup>("bottom", At(0, -56), {512, 176}, Row(12, anchor::Top)).Root();
    // The top row ends at 134 - 88 = 46 and the bottom one starts at -56 + 88 = 32, so 39 is
    // midway.
    _plus = PlusSign(card, At(0, 39));
    _price = card.Add<PriceTag>("price", kPricePlace, kPriceSize);
    _discountText = DiscountBadge(card, {-46, -48}, 124);
}

void UIShopElement::Build() {
    CardFace(Root(), {340, 560});
    Node& rosette = kit::Icon(Root(), "0_discount", At(0, 100), 300);
    _icon = kit::Icon(rosette, {}, At(0, 4), 276);
    _actualAmountLabel = kit::Text(Root(), "amount", At(0, -94), {300, 96}, Amount(80));
    _buyButton = kit::Button(Root(), "buy", kit::Yellow, kPricePlace, {280, kPriceSize.y});
    _actualPriceLabel = kit::Caption(*_buyButton);
}

}  // namespace keeneye

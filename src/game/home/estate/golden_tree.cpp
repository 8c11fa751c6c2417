/*
 * Shows the golden tree as a figure whose skin follows the coin count, and turns a tap into an
 * attempt to pick a coin. Build creates the parts and notes their sorting orders, so it must run
 * before Init, which connects the tap and the end of an animation. A tap passes through OnClick to
 * Collect, which lowers the displayed count ahead of the profile and then runs the callback from
 * Init.
 */
#include "game/home/estate/golden_tree.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/data/content.h"
#include "game/data/dynamic_data.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/home/estate/estate_figure.h"
#include "game/home/estate/vanity_tap_zone.h"
#include "game/media/sound_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/sorting_orders.h"
#include "game/ui/tooltips/tooltip_manager.h"

namespace keeneye {
namespace {

constexpr int kMostCoinsShown = 27;
constexpr int kGlitterPercent = 10;
constexpr char kRustle[] = "window_rust";

int Gold() {
    return Entry::Content().Profile.GoldOnTree;
}

}  // namespace

void GoldenTree::Build() {
    Root().SortingOrder = sorting::kEstateItems;
    _spriteRenderer = Root().AddComponent<Image>(kit::SpriteOf("glow"));
    _spriteRenderer->Tint = kit::kGold.WithAlpha(0.6f);
    _tapZoneButton = Root().AddComponent<VanityTapZone>();
    _skeletonAnimation = StandFigure(Root(), "golden_tree");
    _treeRenderer = _skeletonAnimation->Root();
    _oldTreeOrderInLayer = _treeRenderer->SortingOrder;
    _oldSpriteRendererOrderInLayer = Root().SortingOrder;
}

void GoldenTree::Init(Action callBack) {
    _callBack = std::move(callBack);
    _tapZoneButton->Init([this] { OnClick(); }, nullptr);
    SetSkin(Entry::DynamicData().GoldOnTree.value_or(Gold()));
    // No animation is set to loop, so the end of one must start the next; without this the tree
    // would stand still after the first.
    _skeletonAnimation->OnComplete.Subscribe(*this, [this](const TrackEntry&) { PlayRandomAnimation(); });
    Refresh();
}

void GoldenTree::Refresh() {
    SetSkin(Gold());
    Entry::Sound().PlaySound(kRustle);
    PlayAnimation(GoldenTreeAnimationType::animation3);
}

void GoldenTree::SetSkin(std::optional<int> count) {
    // A count of 40 selects skin "27", and a negative one "0".
    _skeletonAnimation->SetSkin(count ? std::to_string(std::clamp(*count, 0, kMostCoinsShown)) : "");
}

void GoldenTree::PlayRandomAnimation() {
    // A draw of 10 lets the tree glitter and 11 does not; without coins it never does.
    const bool glitters = Random().Range(1, 100) <= kGlitterPercent && Gold() > 0;
    PlayAnimation(glitters ? GoldenTreeAnimationType::animation2 : GoldenTreeAnimationType::animation);
}

void GoldenTree::PlayAnimation(GoldenTreeAnimationType animationType, const Action& callBack) {
    const int number = static_cast<int>(animationType);
    _skeletonAnimation->SetAnimation(0, "animation" + (number > 1 ? std::to_string(number) : ""), false);
    if (callBack) callBack();
}

void GoldenTree::Highlight(bool enable, int sortingOrder) {
    _treeRenderer->SortingOrder = enable ? sortingOrder : _oldTreeOrderInLayer;
    _spriteRenderer->Root().SortingOrder = enable ? sortingOrder : _oldSpriteRendererOrderInLayer;
}

void GoldenTree::OnClick() {
    Entry::Sound().PlaySound(kRustle);
    // Collect runs inside this call, so listeners to the event below find the count already
    // lowered.
    PlayAnimation(GoldenTreeAnimationType::animation4, [this] { Collect(); });
    OnClickEventHandler.Raise();
}

void GoldenTree::Collect() {
    if (Gold() < 1) {
        Entry::Tooltips().ShowFloatingTooltip(Entry::Locale().Get("no_gold_on_tree_tooltip"));
        // Settling replaces the shake that has just begun.
        return Refresh();
    }
    SetSkin(Gold() - 1);
    // With 5 coins in the profile, 4 are shown and noted here while the profile still says 5.
    Entry::DynamicData().GoldOnTree = Gold() - 1;
    if (_callBack) _callBack();
}

}  // namespace keeneye

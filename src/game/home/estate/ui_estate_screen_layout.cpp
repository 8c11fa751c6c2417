#include <algorithm>
#include <stdexcept>

#include "engine/assets/template.h"
#include "game/frame/entry.h"
#include "game/frame/resource_manager.h"
#include "game/home/estate/comics_character.h"
#include "game/home/estate/golden_tree.h"
#include "game/home/estate/ui_estate_screen.h"
#include "game/home/estate/vanity.h"
#include "game/tutorial/guided_screens.h"
#include "game/ui/kit/kit.h"
#include "game/ui/sorting_orders.h"

namespace keeneye {

void UIEstateScreen::Build() {
    kit::Backdrop(Root());
    const auto source = Entry::Resources().GetResource<Template>("estate_landscape");
    _landscape = source ? source->Instantiate(Root()) : nullptr;
    if (!_landscape) throw std::runtime_error("The estate has no landscape");
    for (Vanity* item : _landscape->GetAllInChildren<Vanity>()) _items.emplace_back(item);
    _goldenTree = Ref(_landscape->Find("golden_tree"))->AddComponent<GoldenTree>();
    _comicsCharacter = Ref(_landscape->Find("comics_character"))->AddComponent<ComicsCharacter>();

    Node& buttons = Root().AddChild("buttons", Stretch());
    buttons.SortingOrder = sorting::kEstateButtons;
    _backButton = kit::IconButton(buttons, "back", kit::Blue, At(anchor::TopLeft, 88, -82), 104, "icon_arrow");
    kit::IconOf(*_backButton).Root().Rotation = 180;
    _stars = kit::Counter(buttons, "stars", "star", At(anchor::TopLeft, 306, -82), 200);
    _coins = kit::Counter(buttons, "coins", "coin", At(anchor::TopLeft, 580, -82), 240);
    _listButton =
        kit::Button(buttons, "list", kit::Green, At(anchor::TopRight, -266, -84), {460, 108}, "estate_list", "hammer");

    guide::EstateScreen(Root(), *_goldenTree, *_backButton);
}

void UIEstateScreen::LateUpdate() {
    // A window a little beyond the backdrop is filled by zooming in. Any more would push items off its edges.
    constexpr Vec2 kBackdropSize{2560, 1440};
    constexpr float kMostZoom = 1.06f;
    const Vec2 excess = Root().LocalRect().Size() / kBackdropSize;
    _landscape->Scale = Vec2(std::clamp(std::max(excess.x, excess.y), 1.f, kMostZoom));
}

}  // namespace keeneye

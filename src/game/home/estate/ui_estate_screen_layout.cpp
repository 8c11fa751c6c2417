/*
 * Assembles the estate screen from a landscape template and a layer of buttons made in code. The
 * template supplies the items and the named nodes for the tree and the neighbour, so renaming
 * those nodes there breaks the lookups here. The members filled here are the ones that Initialize
 * later connects to actions.
 */
#include <stdexcept>

#include "engine/assets/template.h"
#include "game/frame/entry.h"
#include "game/frame/resource_manager.h"
#include "game/home/estate/comics_character.h"
#include "game/home/estate/estate_surroundings.h"
#include "game/home/estate/golden_tree.h"
#include "game/home/estate/ui_estate_screen.h"
#include "game/home/estate/vanity.h"
#include "game/tutorial/guided_screens.h"
#include "game/ui/kit/kit.h"
#include "game/ui/sorting_orders.h"

namespace keeneye {

void UIEstateScreen::Build() {
    const auto source = Entry::Resources().GetResource<Template>("estate_landscape");
    const Ref<Node> landscape = source ? source->Instantiate(Root()) : nullptr;
    // Everything below takes its nodes from the landscape, so there is no screen to show without
    // it.
    if (!landscape) throw std::runtime_error("The estate has no landscape");
    Root()
        .Add<EstateSurroundings>("surroundings", Stretch(), {}, *Ref(Ref(landscape->Find("backdrop"))->Get<Image>()))
        .Root()
        .SetSiblingIndex(0);
    for (Vanity* item : landscape->GetAllInChildren<Vanity>()) _items.emplace_back(item);
    _goldenTree = Ref(landscape->Find("golden_tree"))->AddComponent<GoldenTree>();
    _comicsCharacter = Ref(landscape->Find("comics_character"))->AddComponent<ComicsCharacter>();

    Node& buttons = Root().AddChild("buttons", Stretch());
    buttons.SortingOrder = sorting::kEstateButtons;
    _backButton = kit::IconButton(buttons, "back", kit::Blue, At(anchor::TopLeft, 88, -82), 104, "icon_arrow");
    kit::IconOf(*_backButton).Root().Rotation = 180;
    _stars = kit::Counter(buttons, "stars", "star", At(anchor::TopLeft, 306, -82), 200);
    _coins = kit::Counter(buttons, "coins", "coin", At(anchor::TopLeft, 580, -82), 240);
    _listButton =
        kit::Button(buttons, "list", kit::Green, At(anchor::TopRight, -266, -84), {460, 108}, "estate_list", "hammer");

    // The guide receives references to the tree and the back button, so both must exist by now.
    guide::EstateScreen(Root(), *_goldenTree, *_backButton);
}

}  // namespace keeneye

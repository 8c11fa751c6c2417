#include "game/home/moneybox/ui_moneybox_popup.h"
#include "game/ui/kit/kit.h"

namespace keeneye {

void UIMoneyboxPopup::Build() {
    auto& card = kit::Card(Root(), {720, 830});
    _rays = kit::Rays(card, At(0, 140), 560, kit::Yellow.Bottom.WithAlpha(0.7f));
    kit::Ribbon(card, "moneybox_title");
    _closeButton = kit::CloseButton(card);
    _pigIcon = kit::Icon(card, "moneybox_0", At(0, 160), 340);
    _pigIcon->Root().Name = "pig";
    _progressBar = kit::ProgressBar(card, At(0, -76), 560);
    _hintText = kit::Text(card, "hint", At(0, -156), {640, 56}, kit::Ink(38));

    // The face is a picture here, with its lip and shadow, in place of the kit's plate.
    Node& open = kit::ButtonFace(card, "open", kit::Green, At(0, -290), {400, 120}, "moneybox_open", "hammer");
    open.Get<kit::Plate>()->DestroyComponent();
    _openButtonBack = open.Add<Image>("back", Stretch(-8, 0, -8, -24));
    _openButtonBack->Root().SetSiblingIndex(0);
    _hummerIcon = kit::IconOf(open);
    _openButton = open.AddComponent<SimpleButton>();
}

}  // namespace keeneye

/*
 * Builds the reel as a framed window in a panel with blinking bulbs, with the spotlight, the names
 * and a status line around it. The strip stays empty here, since its cells are created on init,
 * and the names stay hidden until the reel has stopped.
 */
#include "game/match_ui/popups/championship/ui_find_opponents_popup.h"
#include "game/match_ui/popups/stagecraft.h"

namespace keeneye {

void UIFindOpponentsPopup::Build() {
    constexpr Place kReelPlace = At(0, 90);
    stagecraft::Arena(Root(), "back");
    _titleText = stagecraft::Banner(Root());

    Node& machine = kit::Panel(Root(), "machine", kit::Violet, kReelPlace, {1700, 400});
    Node& window =
        machine.Add<Shape>("window", Stretch(0, 56, 0, 56), {}, RoundedStyle{0, kit::Night.Lip, kit::Night.Top});
    // The strip is 30 cells of 240 long, far wider than the window, and must not show outside it.
    window.Clips = true;
    for (int i = 0; i < 21; ++i) {
        for (const float y : {-172.f, 172.f}) {
            Node& bulb = machine.Add<Shape>("bulb", At((i - 10) * 78, y), Vec2(24), kit::Yellow.Top, kRound);
            bulb.Alpha = i % 2 ? 1 : 0.25f;
            // The target is the other of the two alphas, 1 for 0.25 and 0.25 for 1, so
            // neighbouring bulbs swap brightness back and forth.
            tween::Fade(bulb, 1.25f - bulb.Alpha, 0.35s).SetLoops(kForever, LoopType::Yoyo);
        }
    }
    // Cell 9 starts in the middle, one full pass before cell 19.
    _mainContent = window.AddChild("strip", At(kNewValue, 0));
    _spotlight = Root()
                     .Add<Shape>("spotlight", kReelPlace, Vec2(320),
                                 RoundedStyle{kRound, kit::Yellow.Top, kit::Yellow.Bottom, 16})
                     .Root();

    for (Ref<LocalizedText>& text : _opponentTexts) {
        text = kit::Text(Root(), "nickname", At(0, -210), {900, 120},
                         kit::Light(84, kit::Night.Lip).Colored(kit::kGold).Shortened());
        text->SetActive(false);
    }
    Node& status = kit::ButtonFace(Root(), "status", kit::Cream, At(0, -390), {860, 108}, {}, "magnifier");
    _searchingOpponentsText = kit::Caption(status);
}

}  // namespace keeneye

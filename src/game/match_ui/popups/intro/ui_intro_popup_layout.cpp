/*
 * Builds the opening of a match from a shared stage, one sliding card for each participant and the
 * versus signs between them. Each Build calls BuildStage first and then adds its cards from left
 * to right, keeping the references that OnInit fills in later. Texts that depend on the level stay
 * blank until Announce.
 */
#include "game/match_ui/popups/intro/ui_duel_user_view.h"
#include "game/match_ui/popups/intro/ui_intro_popup.h"
#include "game/match_ui/popups/stagecraft.h"
#include "game/match_ui/popups/ui_picture_rows.h"
#include "game/match_ui/popups/ui_start_countdown.h"

namespace keeneye {
namespace {

constexpr kit::Palette kRare{Color::Hex(0xB0367F), Color::Hex(0x3F1450), Color::Hex(0x2A0C38)};
constexpr float kCardsY = 96;

}  // namespace

void UIIntroPopup::BuildStage(std::string_view titleKey) {
    // Both backdrops are built, and Announce turns on the one that suits the level. The rare badge
    // is a child of the rare backdrop, so it shows and hides with it.
    _back = stagecraft::Arena(Root(), "back");
    _rareBack = stagecraft::Arena(Root(), "rare_back", kRare, Color::Hex(0xFF8FC8));
    Node& rare = kit::ButtonFace(*_rareBack, "rare", kit::Yellow, At(650, 452), {440, 92}, "rare_match_label", "gem");
    rare.Rotation = -4;
    stagecraft::SpringUp(rare, 0.9s);
    stagecraft::Banner(Root(), titleKey);

    auto& conditions = Root().Add<LayoutGroup>("conditions", stagecraft::kConditionsPlace, {}, Row(32));
    _pictureConditionText = stagecraft::Condition(conditions, "pictures", "picture_frame", "condition_pictures");
    _differencesConditionText = stagecraft::Condition(conditions, "differences", "magnifier", "condition_differences");
    _stageProgresses = Root().Add<UIPictureRows>("picture_rows", stagecraft::kPictureRowsPlace);
    _countdown = Root().Add<UIStartCountdown>("countdown", stagecraft::kCountdownPlace);
}

// The card keeps the palette by reference and the role key as a bare pointer, so both must outlive
// it.
UIDuelUserView& UIIntroPopup::AddCard(std::string name, float x, const kit::Palette& palette, const char* roleKey) {
    // The outer cards rush in from their sides, and lean towards the middle.
    constexpr float kRunUp = 3, kLeanPerUnit = 1 / 160.f;
    // A card for x = -420 starts at -1260 and slides in to -420. The middle card of a dropout,
    // with x = 0, neither slides nor tilts.
    auto& card = Root().Add<UIDuelUserView>(std::move(name), At(x * kRunUp, kCardsY), {}, palette, roleKey);
    card.Root().Rotation = x * kLeanPerUnit;
    tween::MoveX(card, x, 0.7s).SetEase(Ease::OutBack);
    return card;
}

void UIIntroPopup::AddVersus(float x, float scale) {
    Node& versus = Root().AddChild("versus", At(x, kCardsY));
    versus.Scale = Vec2(scale);
    Node& burst = kit::Icon(versus, "versus_burst", {}, 340);
    // Only the burst pulses: the caption is its sibling, not its child, and keeps its size.
    tween::Scale(burst, 1.08f, 0.5s).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
    kit::Text(versus, "caption", {}, {200, 150}, kit::On(kit::Red, 120), "versus_label").Root().Rotation = 8;
    stagecraft::SpringUp(versus, 0.55s);
}

void UIDuelPopup::Build() {
    BuildStage("duel_label");
    _player = AddCard("player", -420, kit::Green, "you_label");
    _opponent = AddCard("opponent", 420, kit::Red, "intro_rival");
    AddVersus(0, 1.1f);
}

void UIDropoutPopup::Build() {
    BuildStage("dropout_label");
    _opponent1 = AddCard("opponent1", -580, kit::Red, "intro_rival");
    _player = AddCard("player", 0, kit::Green, "you_label");
    _opponent2 = AddCard("opponent2", 580, kit::Blue, "intro_rival");
    // Each sign stands halfway between two cards, which are 580 apart. The scale shrinks the burst
    // from 340 to about 211 units, where the duel enlarges it to 374.
    for (const float x : {-290.f, 290.f}) AddVersus(x, 0.62f);
}

}  // namespace keeneye

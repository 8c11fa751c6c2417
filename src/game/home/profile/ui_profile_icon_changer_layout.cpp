/*
 * Builds the avatar carousel, the nickname field and the save button, and hands them to the logic
 * through the popup's members.
 */
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "game/home/profile/ui_profile_icon_changer.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/gestures.h"

namespace keeneye {

void UIProfileIconChanger::Build() {
    Node& card = kit::Card(Root(), {1680, 860});
    kit::Ribbon(card, "profile_edit_title");
    _closeButton = kit::CloseButton(card);

    Node& stage =
        card.Add<Shape>("carousel", At(0, 104), {1590, 470}, RoundedStyle{32, kit::Violet.Top, kit::Night.Top});
    stage.Clips = true;
    _handler = stage.AddComponent<PelboEventHandler>();
    kit::Rays(stage, {}, 760, kit::kGold.WithAlpha(0.6f));

    // The view is only one cell wide, so it must not clip, or the neighbours would vanish. The
    // stage clips instead and shows about four and a half cells. The view also lets pointer events
    // through, so that drags anywhere on the stage reach `_handler`, which forwards them.
    _rect = stage.Add<ScrollView>("avatars", {}, Vec2(kCellPitch), ScrollView::Axis::Horizontal);
    _rect->Root().Clips = _rect->Root().CatchesPointer = false;
    _content = _rect->Content();
    _mainContent = _content->Add<LayoutGroup>("cells", Stretch(), {}, Row(kCellPitch - kCellSize));
    kit::Text(card, "hint", At(0, -176), {1200, 56}, kit::Body(38).Colored(kit::kSoftInk), "profile_edit_hint");

    kit::Icon(card, "icon_pencil", At(-540, -304), 88);
    _nicknameField = kit::Input(card, "nickname", At(-180, -304), {580, 108}, "nickname");
    _saveButton = kit::Button(card, "save", kit::Green, At(370, -300), {420, 116}, "profile_save", "icon_check");
}

}  // namespace keeneye

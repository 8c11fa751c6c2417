/*
 * Creates the child nodes of one scoreboard row and stores them in members, so that Paint can
 * later recolour what Build made. Paint dereferences those members and so needs Build to have run.
 * BuildPausedMark adds a new panel at each call and hands it to the caller, without keeping it.
 */
#include "game/match_ui/screen/scoreboard/ui_score_element.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/ui_profile_icon.h"

namespace keeneye {

void UIScoreElement::Build() {
    _background = kit::Panel(Root(), "plate", kit::Cream, Stretch(), {}, 30);
    _userAvatar = Root().Add<UIProfileIcon>("avatar", At(-100, 28), Vec2(110));
    _nickname = kit::Text(Root(), "nickname", At(64, 54), {192, 56}, kit::Ink(42).Aligned(anchor::Left).Shortened());

    _viewWithMedals = Root().AddChild("medals", At(0, 0));
    _medalIcon = kit::Icon(*_viewWithMedals, "medal_icon", At(-12, 0), 50).Root();
    _medalsCount = kit::Text(*_viewWithMedals, "count", At(88, 0), {140, 48}, kit::Ink(36).Aligned(anchor::Left));

    _progressSpawnTransform =
        Root()
            .Add<LayoutGroup>("progress", At(0, -60), {}, LayoutGroup::Rules{.Spacing = {16, 0}, .FitSize = true})
            .Root();
    _profileButton = Root().AddComponent<SimpleButton>();
    _profileButton->EnableAnimations = false;
}

Node& UIScoreElement::BuildPausedMark() {
    Node& mark = kit::Panel(Root(), "paused", kit::Violet, At(0, 0), {330, 84}, 28).Root();
    mark.Rotation = -4;
    kit::Text(mark, "text", Stretch(16, 8, 16, 14), {}, kit::On(kit::Violet, 36), "rival_paused");
    // Two yoyo loops are one swell to 1.15 and one return, so the mark ends at the scale it began
    // with.
    tween::Scale(mark, Vec2(1.15f), 0.15s).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo);
    return mark;
}

void UIScoreElement::Paint(const kit::Palette& palette) {
    _background->Colors = palette;
    for (Label* label : {&_nickname->Text(), &_medalsCount->Text()}) {
        label->Tint = palette.Text;
        // Only the outline is taken from the style, worked out from each label's own size; the
        // alignment and shortening set in Build stay as they are.
        label->Outline = kit::On(palette, label->Format.Size).Outline;
    }
}

}  // namespace keeneye

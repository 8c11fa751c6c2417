/*
 * Shows the found differences as a row of dots, each a dark hollow under a lit shape that stays
 * inactive until Find. Initialize has to make the dots before SetFounded can light one by its id.
 */
#include "game/match_ui/screen/scoreboard/ui_stage_progress.h"

#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

constexpr Seconds kLightTime = 0.5s;
constexpr Color kHollow = kBlack.WithAlpha(0.22f);

}  // namespace

void UIDifferenceStatus::Build() {
    Root().Add<Shape>("hollow", Stretch(3), {}, kHollow, kRound);
    _image = Root().Add<Shape>("lit", Stretch(1.5f), {}, kit::Yellow.Text, kRound).Root();
    _image->Add<Shape>("gold", Stretch(2.5f), {}, RoundedStyle{kRound, kit::Yellow.Top, kit::kGold});
    Reset();
}

void UIDifferenceStatus::Find() {
    // Reset leaves the scale at 1, so both start values are set before the node is activated;
    // otherwise the dot would show at full size before growing.
    _image->Alpha = 0;
    _image->Scale = Vec2(0);
    _image->SetActive(true);
    tween::Fade(*_image, 1, kLightTime);
    tween::Scale(*_image, 1, kLightTime).SetEase(Ease::OutBack);
}

void UIDifferenceStatus::Reset() {
    // A Find still in progress would otherwise go on changing the scale after it is put back.
    tween::KillAll(*_image);
    _image->SetActive(false);
    _image->Scale = Vec2(1);
}

void UIStageProgress::Build() {
    Root().AddComponent<LayoutGroup>(Row(0));
}

void UIStageProgress::Initialize(int differencesCount) {
    Root().DestroyChildren();
    _instantiatedDifferences.clear();
    for (int i = 0; i < differencesCount; ++i) {
        _instantiatedDifferences.emplace_back(Root().Add<UIDifferenceStatus>("dot", {}, Vec2(kDotPitch)));
    }
    // Five differences give a node of 150 by 30; none gives a width of 0.
    Root().Size = {static_cast<float>(differencesCount) * kDotPitch, kDotPitch};
}

}  // namespace keeneye

/*
 * Builds what a tutorial step shows: a row of `kTemplates`, found by the stage's `stepTemplate`,
 * decides the place, the dim and the shape of the words. `UITutorialStep::Init` stores the stage
 * before it calls `BuildLayout`, then fills the text and wires the button made here. Without a dim
 * there is no button, so a stage left by a tap needs a row that dims.
 */
#include <algorithm>

#include "engine/core/console.h"
#include "game/frame/entry.h"
#include "game/tutorial/pointers.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/ui_tutorial_step.h"
#include "game/ui/kit/kit.h"
#include "game/ui/sorting_orders.h"

namespace keeneye {
namespace {

struct StepTemplate {
    std::string_view Name;
    float X;
    bool Dims;
    /// Small enough for the column beside the pictures of a match.
    bool IsNote;
    /// The guide is the heroine of the stories, in one of her poses there.
    const char* Guide = "lucy_casual_smile_foreground";
};

// The first row doubles as the fallback for an unknown name, so its place matters.
constexpr StepTemplate kTemplates[] = {
    {"Greeting", 0, true, false, "lucy_casual_eureka_foreground"},
    {"Left", -540, true, false},
    {"Middle", 0, true, false},
    {"Right", 560, true, false},
    {"DimmedNote", -762, true, true},
    {"Note", -762, false, true},
};

Node& AddSpeech(Node& parent, const StepTemplate& layout) {
    Node& stand = parent.AddChild("guide", At(anchor::Bottom, layout.X, 0));
    stand.Add<Image>("figure", At(0, 0).Pivoted(anchor::Bottom), Vec2(462, 664), kit::SpriteOf(layout.Guide));
    Node& bubble = kit::Panel(stand, "bubble", kit::Cream, At(0, 690).Pivoted(anchor::Bottom), {720, 290}, 56);
    // A square on its corner, pointing down across the 26 units between the figure's top at 664
    // and the bubble at 690.
    Node& tail = bubble.Add<Shape>("tail", At(anchor::Bottom, 0, 0), Vec2(60), kit::Cream.Bottom, 8.f);
    tail.Rotation = 45;
    return bubble;
}

Node& AddNote(Node& parent, const StepTemplate& layout) {
    Node& note = kit::Panel(parent, "bubble", kit::Cream, At(layout.X, -144), {336, 312}, 40);
    // Her head and shoulders look over the note's edge.
    Node& window = note.AddChild("guide", At(anchor::Top, 0, 0).Pivoted(anchor::Bottom), {336, 150});
    // The figure is 460 high and the window 150; unclipped, it would hang down over the note.
    window.Clips = true;
    window.Add<Image>("figure", At(anchor::Top, 0, 46).Pivoted(anchor::Top), Vec2(320, 460),
                      kit::SpriteOf(layout.Guide));
    return note;
}

}  // namespace

void UITutorialStep::BuildLayout() {
    const auto* layout = std::ranges::find(kTemplates, _stage.stepTemplate, &StepTemplate::Name);
    if (layout == std::end(kTemplates)) {
        console::Error("There is no step view " + _stage.stepTemplate);
        layout = kTemplates;
    }
    const bool endsByTap = _stage.CompleteType == TutorialStageCompleteType::Step;

    if (layout->Dims) {
        // The dim keeps the player from the pictures, and so from their clock.
        Entry::Tutorial().Hold(*this);
        _dim = kit::Dim(Root()).Root();
        _dim->SortingOrder = sorting::kTutorialDim;
        _dim->Alpha = 0;
        // As long as the fade in `Leave`, so that the dims of two steps in a row cross over.
        tween::Fade(*_dim, 1, kFadeTime).InRealTime();
        // `Update` takes this button as the sign of a covered screen, and watches the target only
        // when it exists.
        _button = Root().Add<SimpleButton>("tap_zone", Stretch());
        _button->EnableAnimations = false;
        // A target that is only shown must not take the tap.
        _button->Root().SortingOrder = endsByTap ? sorting::kTutorialWords : sorting::kTutorialDim;
    }

    Node& words = Root().AddChild("words", Stretch());
    words.SortingOrder = sorting::kTutorialWords;
    Node& bubble = layout->IsNote ? AddNote(words, *layout) : AddSpeech(words, *layout);
    // Empty until `Init` sets the localization key.
    _text = layout->IsNote ? kit::Text(bubble, "text", Stretch(20, 14, 20, 34), {}, kit::Ink(38).Wrapped())
                           : kit::Text(bubble, "text", Stretch(44, 26, 44, 40), {}, kit::Ink(48).Wrapped());
    bubble.Scale = Vec2(0.7f);
    // `OutBack` overshoots the full size a little before it settles.
    tween::Scale(bubble, 1, 0.25s).SetEase(Ease::OutBack).InRealTime();

    // The arrow invites a tap, which would do nothing in a stage left by an action.
    if (!endsByTap) return;
    Node& next = kit::IconFace(bubble, "next", kit::Green, At(anchor::BottomRight, -64, -14), 88, "icon_arrow");
    next.AddComponent<UITutorialArrowTweener>(kit::IconOf(next), 0.8s, 12.f);
}

}  // namespace keeneye

/*
 * Steps through the frames of a story: a tap completes text that is still printing, or else plays
 * the next frame, or closes the popup after the last one.
 */
#include "game/comics/ui_comics_popup.h"

#include "engine/core/console.h"
#include "game/comics/format/actions.h"
#include "game/comics/global_context.h"
#include "game/ui/buttons.h"

namespace keeneye {

void UIComicsPopup::OnInit() {
    _tapZone->Initialize([this] { OnTap(); });
    // Plays the first frame without waiting for the player, so the handler must already be set.
    _tapZone->SimulateClick();
}

void UIComicsPopup::OnTap() {
    if (_globalContext->HasUncompletedReplica()) return _globalContext->CompletePrinting();
    const std::vector<FrameData>& frames = Data<ComicsPopupData>().Data.Frames();
    if (_nextFrame == frames.size()) return OnClose();
    // A frame that fails ends the story: the next tap closes it.
    if (!console::Contain([&] { Play(frames[_nextFrame++]); })) _nextFrame = frames.size();
}

void UIComicsPopup::Play(FrameData frame) {
    for (const auto& action : frame.Deserialize()) {
        if (const auto* onSlot = dynamic_cast<const SlotAction*>(action.get())) Perform(*onSlot);
        if (const auto* onPage = dynamic_cast<const GlobalAction*>(action.get())) onPage->Perform(*_globalContext);
    }
}

// A ComicsError from a slot action is logged and the rest of the frame goes on, while an error
// from a page action leaves Play and ends the story.
void UIComicsPopup::Perform(const SlotAction& action) {
    try {
        action.Perform(_globalContext->SlotAt(action.Slot, action.Ground));
    } catch (const ComicsError& error) {
        console::Error(std::string("Exception ") + error.what() + " on " + cells::Join(action.Info(), ";"));
    }
}

}  // namespace keeneye

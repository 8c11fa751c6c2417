/*
 * Declares a popup that walks through the frames of the ComicsData it is opened with.
 */
#pragma once

#include "game/comics/format/comics_database.h"
#include "game/ui/ui_base_popup.h"

namespace keeneye {

class GlobalContext;
class SimpleButton;
class SlotAction;

struct ComicsPopupData {
    ComicsData Data;
};

/// Plays a story, one frame to a tap.
class UIComicsPopup final : public UIBasePopup {
protected:
    void Build() override;
    void OnInit() override;

private:
    void OnTap();
    void Play(FrameData frame);
    void Perform(const SlotAction& action);

    Ref<GlobalContext> _globalContext;
    Ref<SimpleButton> _tapZone;
    // Index of the frame that the next tap plays; equals the number of frames once the story is
    // over.
    std::size_t _nextFrame = 0;
};

}  // namespace keeneye

#pragma once

#include "engine/tween/tween.h"
#include "game/ui/ui_base_popup.h"

namespace keeneye {

/// A popup that leads on to what is played next. It goes by fading out over what comes up beneath it, the round's
/// pictures or the popup that follows, so that no frame between the two is empty. Open it with a remove delay of a
/// second.
class UIAnnouncementPopup : public UIBasePopup {
public:
    void Show() override;
    void Hide() override;

protected:
    static constexpr Seconds kFadeTime = 0.75s;

    /// How it comes up. At once, unless a popup says otherwise.
    virtual void Appear() { Root().Alpha = 1; }

    Tween _fade;

private:
    bool _isShown = false;
};

}  // namespace keeneye

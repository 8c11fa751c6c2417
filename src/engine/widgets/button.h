#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer_target.h"

namespace keeneye {

/// The plainest button: a click on its node's rectangle raises an event.
class Button : public PointerTarget {
public:
    Event<> OnClick;
    bool Interactable = true;

    void OnPointerClick(const PointerEvent&) override {
        if (Interactable) OnClick.Raise();
    }
};

}  // namespace keeneye

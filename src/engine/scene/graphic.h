#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace keeneye {

/// A component that draws something, in a colour that can be set and faded.
class Graphic : public Component {
public:
    Color Tint = kWhite;
};

}  // namespace keeneye

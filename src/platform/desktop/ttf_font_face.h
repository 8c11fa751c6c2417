#pragma once

#include <memory>
#include <string>

#include "platform/graphics.h"

namespace keeneye::platform {

/// As `Graphics::OpenFont`. Needs no window.
std::unique_ptr<FontFace> OpenTtfFontFace(std::string file);

}  // namespace keeneye::platform

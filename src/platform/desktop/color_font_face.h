#pragma once

#include <memory>
#include <string>

#include "platform/graphics.h"

namespace keeneye::platform {

/// A typeface whose characters are colour pictures of one size, such as emoji, scaled to the size asked for.
/// Null when the file is missing or is a font of outlines.
std::unique_ptr<FontFace> OpenColorFontFace(const std::string& path);

}  // namespace keeneye::platform

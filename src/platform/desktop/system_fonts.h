#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace keeneye::platform {

/// Debian's typefaces, heavy where there is a choice, for the scripts and the emoji that the game's own font lacks:
/// those of fonts-noto-core, fonts-noto-color-emoji, fonts-dejavu-core and fonts-wqy-microhei, and of fonts-noto-cjk
/// if it is there.
std::vector<std::string> SystemFallbackFonts();

/// As `Graphics::OpenFallbackFont`.
std::unique_ptr<FontFace> OpenSystemFont(const std::string& path);

}  // namespace keeneye::platform

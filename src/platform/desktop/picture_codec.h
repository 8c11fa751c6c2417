#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics.h"

namespace keeneye::platform {

/// As `Graphics::Decode`. The size is checked before any memory is set aside for the pixels.
std::optional<Bitmap> DecodePicture(std::string_view file);

/// Writes an opaque bitmap. False when the file could not be written.
bool SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace keeneye::platform

#pragma once

#include <string>

#include "engine/assets/pack.h"

namespace keeneye {

/// The file of a pack. Given the file of another one, it starts with that one's entries.
std::string ZipPack(const std::string& name, const Pack::Files& files, const std::string& startingFrom = {});

/// A lossless WebP file with nothing in it.
std::string BlankPicture(int width, int height);

}  // namespace keeneye

#pragma once

#include <memory>
#include <string>

#include "engine/assets/pack.h"

namespace keeneye {

/// Opens the resources that come with the game, "resources.pack" of the content folder, and gives the running engine
/// its fonts from them. Throws `AssetError`, naming the file, when that fails.
std::shared_ptr<Pack> OpenBuiltIn(const std::string& contentFolder);

}  // namespace keeneye

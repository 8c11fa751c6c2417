#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/domain/rules.h"

namespace keeneye::backend {

/// What the server takes from the built content folder.
struct Content {
    Rules rules;
    std::string static_content;  ///< The JSON object that the game downloads after signing in.
    std::vector<std::string> main_packs;
    std::string localization;
    std::string packs_dir;

    /// The file of a pack, or none when there is no pack of that name.
    std::optional<std::string> PackFile(const std::string& name) const;
};

/// Reads and checks the folder, with a JSON merge patch (which may be empty) laid over its rules.
/// Throws `std::runtime_error` with what is wrong.
Content LoadContent(const std::string& folder, const std::string& rulesPatch);

}  // namespace keeneye::backend

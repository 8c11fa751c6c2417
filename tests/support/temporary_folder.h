#pragma once

#include <filesystem>
#include <string>

namespace keeneye {

/// A new, empty folder, which goes with all that is in it.
struct TemporaryFolder {
    ~TemporaryFolder() { std::filesystem::remove_all(path); }
    const std::string path = mkdtemp((std::filesystem::temp_directory_path() / "keeneye-XXXXXX").string().data());
};

}  // namespace keeneye

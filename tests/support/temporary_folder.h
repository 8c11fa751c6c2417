#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace keeneye {

/// A new, empty folder, which goes with all that is in it.
struct TemporaryFolder {
    TemporaryFolder() = default;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    const std::string path = Made((std::filesystem::temp_directory_path() / "keeneye-XXXXXX").string());

private:
    static std::string Made(std::string pattern) {
        if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder");
        return pattern;
    }
};

}  // namespace keeneye

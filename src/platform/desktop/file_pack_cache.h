/*
 * A pack cache on the disk that stores each pack version as a file of its own and finds it again
 * from the two names alone.
 */
#pragma once

#include <filesystem>

#include "platform/storage.h"

namespace keeneye::platform {

/// A folder for each pack, with a file for each version.
class FilePackCache final : public PackCache {
public:
    explicit FilePackCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::optional<std::string> Read(std::string_view name, std::string_view version) override;
    // Works out the path without looking whether the file is there.
    std::optional<std::string> PathOf(std::string_view name, std::string_view version) override;
    bool Write(std::string_view name, std::string_view version, std::string_view file) override;
    std::vector<std::string> Versions(std::string_view name) override;
    // Removes all versions of the pack; a failure is not reported.
    void Clear(std::string_view name) override;

private:
    std::filesystem::path FolderOf(std::string_view name) const;
    std::filesystem::path FileOf(std::string_view name, std::string_view version) const;

    std::filesystem::path _folder;
};

}  // namespace keeneye::platform

#pragma once

#include <filesystem>

#include "platform/storage.h"

namespace keeneye::platform {

/// A file on the disk, written to a new file that is synced and then renamed over the old one.
class DiskWholeFile final : public WholeFile {
public:
    explicit DiskWholeFile(std::filesystem::path path) : _path(std::move(path)) {}

    std::optional<std::string> Read() override;
    bool Write(std::string_view contents) override;
    std::string SetAside() override;

private:
    std::filesystem::path _path;
};

}  // namespace keeneye::platform

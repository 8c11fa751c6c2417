#include "platform/desktop/disk_whole_file.h"

#include "platform/desktop/files.h"

namespace keeneye::platform {

std::optional<std::string> DiskWholeFile::Read() {
    if (std::error_code error; !std::filesystem::exists(_path, error)) return std::nullopt;
    return ReadFile(_path).value_or("");
}

bool DiskWholeFile::Write(std::string_view contents) {
    return !ReplaceFile(_path, contents, Flush::Yes);
}

std::string DiskWholeFile::SetAside() {
    return platform::SetAside(_path).string();
}

}  // namespace keeneye::platform

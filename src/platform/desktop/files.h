#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace keeneye::platform {

/// Nothing when the file is missing or cannot be read to its end.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Whether a new file is flushed to the disk before it takes the old one's place, so that it outlasts a crash of the
/// whole machine as well as a kill. The flush may take many milliseconds.
enum class Flush : bool { No, Yes };

/// Makes what was written to a file, or the names in a folder, outlast a crash of the whole machine. It may take many
/// milliseconds.
void SyncToDisk(const std::filesystem::path& path);

/// Replaces a file in one step, so that a kill or a full disk leaves the old one whole. Makes the folders on the
/// way. Only the owner may read the new file.
std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view contents, Flush flush = Flush::Yes);

/// Renames a damaged file, to a name that no earlier one has, and answers that name.
std::filesystem::path SetAside(const std::filesystem::path& path);
/// The name that `SetAside` would give the file now.
std::filesystem::path AsideName(const std::filesystem::path& path);

/// While it lives, another game that asks for the same folder waits. A folder that cannot be locked is used without.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

}  // namespace keeneye::platform

#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/desktop/files.h"
#include "platform/storage.h"

namespace keeneye::platform {

/// A file on the disk, replaced in two steps. `Write` leaves the new contents whole in a file beside it before it
/// answers, so a kill of the game loses nothing: the next start reads that one. A thread of its own then syncs the
/// new file to the disk, which can take tens of milliseconds, and only then renames it over the old one, so that a
/// crash of the whole machine leaves the old file or the new one whole, and no frame waits for the sync.
class DiskWholeFile final : public WholeFile {
public:
    /// Makes a file, or the names in a folder, outlast a crash of the whole machine.
    using Sync = std::function<void(const std::filesystem::path&)>;

    explicit DiskWholeFile(std::filesystem::path path, Sync sync = SyncToDisk);
    DiskWholeFile(const DiskWholeFile&) = delete;
    DiskWholeFile& operator=(const DiskWholeFile&) = delete;
    /// Finishes the replacement under way.
    ~DiskWholeFile() override;

    std::optional<std::string> Read(const IsWhole& isWhole) override;
    bool Write(std::string_view contents) override;
    std::string SetAside() override;

    /// Where `Write` puts the new contents until they replace the file's.
    static std::filesystem::path NewerOne(const std::filesystem::path& path);

private:
    void ReplaceWhenWritten(std::stop_token stop);

    const std::filesystem::path _path, _newer;
    const Sync _sync;
    std::mutex _mutex;
    std::condition_variable_any _written;
    bool _unsynced = false;  ///< Guarded by `_mutex`, as the two files are.
    std::jthread _replacer;
};

}  // namespace keeneye::platform

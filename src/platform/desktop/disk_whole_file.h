#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/storage.h"

namespace keeneye::platform {

/// A file on the disk, written to a new file that is renamed over the old one. The rename is done before `Write`
/// answers, so a kill of the game loses nothing; the flush that outlasts a crash of the whole machine can take tens
/// of milliseconds, and is done on a thread of its own so that no frame waits for it.
class DiskWholeFile final : public WholeFile {
public:
    explicit DiskWholeFile(std::filesystem::path path);
    DiskWholeFile(const DiskWholeFile&) = delete;
    DiskWholeFile& operator=(const DiskWholeFile&) = delete;
    /// Finishes the flush under way.
    ~DiskWholeFile() override;

    std::optional<std::string> Read() override;
    bool Write(std::string_view contents) override;
    std::string SetAside() override;

private:
    void FlushWhenWritten(std::stop_token stop);

    const std::filesystem::path _path;
    std::mutex _mutex;
    std::condition_variable_any _written;
    bool _unflushed = false;  ///< Guarded by `_mutex`.
    std::jthread _flusher;
};

}  // namespace keeneye::platform

#include "platform/desktop/disk_whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/desktop/files.h"

namespace keeneye::platform {
namespace {

void FlushToDisk(const std::filesystem::path& path) {
    for (const std::filesystem::path& written : {path, path.parent_path()}) {
        const int descriptor = open(written.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) continue;
        fsync(descriptor);
        close(descriptor);
    }
}

}  // namespace

DiskWholeFile::DiskWholeFile(std::filesystem::path path)
    : _path(std::move(path)), _flusher([this](std::stop_token stop) { FlushWhenWritten(stop); }) {}

DiskWholeFile::~DiskWholeFile() {
    _flusher.request_stop();
    _flusher.join();
}

std::optional<std::string> DiskWholeFile::Read() {
    if (std::error_code error; !std::filesystem::exists(_path, error)) return std::nullopt;
    return ReadFile(_path).value_or("");
}

bool DiskWholeFile::Write(std::string_view contents) {
    if (ReplaceFile(_path, contents, Flush::No)) return false;
    {
        const std::scoped_lock lock{_mutex};
        _unflushed = true;
    }
    _written.notify_one();
    return true;
}

std::string DiskWholeFile::SetAside() {
    return platform::SetAside(_path).string();
}

void DiskWholeFile::FlushWhenWritten(std::stop_token stop) {
    std::unique_lock lock{_mutex};
    for (;;) {
        _written.wait(lock, stop, [this] { return _unflushed; });
        if (!_unflushed) return;  // Stopped with nothing left to flush.
        _unflushed = false;
        lock.unlock();
        // Writes that come meanwhile are renamed over this one, and flushed by the next round.
        FlushToDisk(_path);
        lock.lock();
    }
}

}  // namespace keeneye::platform

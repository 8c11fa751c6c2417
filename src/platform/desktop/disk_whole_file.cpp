#include "platform/desktop/disk_whole_file.h"

#include <cstdio>

namespace keeneye::platform {

namespace fs = std::filesystem;

DiskWholeFile::DiskWholeFile(fs::path path, Sync sync)
    : _path(std::move(path)),
      _newer(NewerOne(_path)),
      _sync(std::move(sync)),
      _replacer([this](std::stop_token stop) { ReplaceWhenWritten(stop); }) {}

DiskWholeFile::~DiskWholeFile() {
    _replacer.request_stop();
    _replacer.join();
}

fs::path DiskWholeFile::NewerOne(const fs::path& path) {
    return path.string() + ".new";
}

std::optional<std::string> DiskWholeFile::Read(const IsWhole& isWhole) {
    const std::scoped_lock lock{_mutex};
    std::error_code error;
    if (fs::exists(_newer, error)) {
        // The newer one is whole after a kill; after a crash of the machine it may be empty or cut short, and the old
        // one is then as it was.
        const std::optional<std::string> newer = ReadFile(_newer);
        if (newer && isWhole(*newer)) {
            _sync(_newer);
            if (std::rename(_newer.c_str(), _path.c_str()) != 0) return newer;
            _sync(_path.parent_path());
        } else {
            platform::SetAside(_newer);
        }
    }
    if (!fs::exists(_path, error)) return std::nullopt;
    return ReadFile(_path).value_or("");
}

bool DiskWholeFile::Write(std::string_view contents) {
    {
        const std::scoped_lock lock{_mutex};
        if (ReplaceFile(_newer, contents, Flush::No)) return false;
        _unsynced = true;
    }
    _written.notify_one();
    return true;
}

std::string DiskWholeFile::SetAside() {
    const std::scoped_lock lock{_mutex};
    return platform::SetAside(_path).string();
}

void DiskWholeFile::ReplaceWhenWritten(std::stop_token stop) {
    std::unique_lock lock{_mutex};
    for (;;) {
        _written.wait(lock, stop, [this] { return _unsynced; });
        if (!_unsynced) return;  // Stopped with nothing left to replace.
        _unsynced = false;
        lock.unlock();
        _sync(_newer);
        lock.lock();
        // A write meanwhile has put a newer one there, which the next round syncs before it takes the file's place.
        if (_unsynced) continue;
        const bool isRenamed = std::rename(_newer.c_str(), _path.c_str()) == 0;
        lock.unlock();
        if (isRenamed) _sync(_path.parent_path());
        lock.lock();
    }
}

}  // namespace keeneye::platform

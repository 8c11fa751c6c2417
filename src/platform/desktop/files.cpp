/*
 * File operations on top of the POSIX calls, which answer failures as values. `ReplaceFile` is the
 * centre: it writes a temporary beside the target and renames it into place, so a reader meets the
 * old contents or the new. `AsideName` picks the free name that `SetAside` renames to, and
 * `FolderLock` holds other processes off for as long as it lives.
 */
#include "platform/desktop/files.h"

#include <cstdio>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace keeneye::platform {
namespace {

namespace fs = std::filesystem;

// Call it straight after the failed call, since the next one may change `errno`.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code Write(int descriptor, std::string_view contents, Flush flush) {
    // One call may take only part of the contents, and a signal may interrupt it before it takes
    // any.
    while (!contents.empty()) {
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written >= 0) {
            contents.remove_prefix(written);
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return flush == Flush::No || fsync(descriptor) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string contents(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // An empty file passes here and gives an empty string, not nothing.
    if (!file.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return contents;
}

void SyncToDisk(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

std::error_code ReplaceFile(const fs::path& path, std::string_view contents, Flush flush) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return error;

    // In the same folder, because a rename is a single step only within one file system.
    std::string temporary = path.string() + ".XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return LastError();
    error = Write(descriptor, contents, flush);
    close(descriptor);

    if (!error) fs::rename(temporary, path, error);
    if (error) unlink(temporary.c_str());
    return error;
}

fs::path SetAside(const fs::path& path) {
    fs::path aside = AsideName(path);
    std::error_code error;
    fs::rename(path, aside, error);
    return aside;
}

// With `a.damaged` and `a.damaged2` there, the answer is `a.damaged3`.
fs::path AsideName(const fs::path& path) {
    std::error_code error;
    fs::path aside = path.string() + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = path.string() + ".damaged" + std::to_string(number);
    return aside;
}

// Closing the descriptor gives up the lock, as does the end of the process. `O_CLOEXEC` keeps a
// program started meanwhile from holding it on.
FolderLock::FolderLock(const fs::path& folder) : _descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (_descriptor >= 0) flock(_descriptor, LOCK_EX);
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace keeneye::platform

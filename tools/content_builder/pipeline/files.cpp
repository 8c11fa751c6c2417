/*
 * Provides the hashing, zipping, writing and locking that the build's output and cache rest on.
 * Mirror holds a FileLock on the folder while it replaces changed files through WriteAtomically
 * and then deletes those that are no longer wanted.
 */
#include "content_builder/pipeline/files.h"

#include <fstream>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <xxhash.h>
#include <zip.h>

#include "content_builder/core/error.h"
#include "content_builder/core/source.h"

namespace keeneye::builder {
namespace {

namespace fs = std::filesystem;

// Zip dates hold the years since 1980 from bit 9, the month from bit 5 and the day in the low five
// bits.
constexpr zip_uint16_t kFirstZipDate = (1 << 5) | 1;  // 1 January 1980.

bool AddStored(zip_t* archive, const std::string& name, const std::string& bytes) {
    // The archive does not copy the bytes, so they must stay alive until zip_close.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    // A successful zip_file_add takes over the source, so it is freed here only on failure.
    if (index < 0) zip_source_free(source);
    return index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_dostime(archive, index, 0, kFirstZipDate, 0) == 0;
}

}  // namespace

std::string Hash(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

std::string Zip(const Files& entries, const std::string& comment) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    if (!archive) Fail("the pack {} cannot be made", comment);
    zip_source_keep(memory.get());  // Closing the archive gives up one reference.

    bool written = zip_set_archive_comment(archive, comment.data(), zip_uint16_t(comment.size())) == 0;
    for (const auto& [name, bytes] : entries) written = written && AddStored(archive, name, bytes);
    if (!written || zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open, so it must be discarded. The message belongs
        // to the archive and is copied first.
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        Fail("the pack {} cannot be made: {}", comment, reason);
    }

    zip_stat_t status;
    if (zip_source_stat(memory.get(), &status) != 0 || zip_source_open(memory.get()) != 0) {
        Fail("the pack {} cannot be read back", comment);
    }
    std::string bytes(status.size, '\0');
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

void WriteAtomically(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The draft lies beside its target, on the same file system, so that the rename can replace
    // the target in one step.
    const std::string draft = path.string() + ".part";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so the check must come after it to notice a full disk.
    file.close();
    if (!file) Fail("{}: cannot be written", draft);
    fs::rename(draft, path);
}

int Mirror(const fs::path& folder, const Files& files) {
    fs::create_directories(folder);
    const FileLock lock(folder);
    int written = 0;
    for (const auto& [name, bytes] : files) {
        if (fs::exists(folder / name) && ReadFile(folder / name) == bytes) continue;
        WriteAtomically(folder / name, bytes);
        ++written;
    }
    // The files are collected first, because deleting while the iterator walks the folder could
    // upset the walk. Drafts left by a broken run go too, but emptied folders stay.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !files.contains(entry.path().lexically_relative(folder).generic_string())) {
            stale.push_back(entry.path());
        }
    }
    for (const fs::path& path : stale) fs::remove(path);
    return written;
}

FileLock::FileLock(const fs::path& path)
    : _descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | (fs::is_directory(path) ? 0 : O_CREAT), 0644)) {
    if (_descriptor < 0 || flock(_descriptor, LOCK_EX) != 0) Fail("{}: cannot be locked", path.string());
}

FileLock::~FileLock() {
    // Closing the descriptor releases the lock. The lock file itself stays on disk.
    close(_descriptor);
}

}  // namespace keeneye::builder

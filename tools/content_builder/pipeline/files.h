#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace keeneye::builder {

/// Bytes by relative path.
using Files = std::map<std::string, std::string>;

/// XXH3-128, as 32 lower-case hexadecimal digits.
std::string Hash(std::string_view bytes);

/// An uncompressed zip file whose bytes depend on nothing but its arguments.
std::string Zip(const Files& entries, const std::string& comment);

/// Readers see the old file or the new one, never a part. Writers of one path must hold a common FileLock.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Makes `folder` hold exactly `files`, touching only those that differ. Returns how many were written.
int Mirror(const std::filesystem::path& folder, const Files& files);

/// Waits for, and holds, a lock that other threads and processes respect.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int _descriptor;
};

}  // namespace keeneye::builder

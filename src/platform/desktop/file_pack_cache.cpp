/*
 * Keeps packs on the disk under paths made from a pack's name and version. `FolderOf` and `FileOf`
 * build those paths through `Escape`, and the other methods go through them; `Versions` also runs
 * the other way, from file names back through `Unescape`. The root folder is the only state, so
 * the disk alone says what is cached.
 */
#include "platform/desktop/file_pack_cache.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "platform/desktop/files.h"

namespace keeneye::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderSuffix = ".pack";
constexpr std::string_view kFileSuffix = ".zip";

/// Names come from the server. Escaped, they hold no slash and no dot, and no two of them meet.
std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // The percent sign is not plain, so it is escaped too, which keeps the result reversible:
        // `1.2` gives `1%2E2`.
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string Unescape(std::string_view escaped) {
    std::string text;
    for (std::size_t at = 0; at < escaped.size(); ++at) {
        auto byte = static_cast<unsigned char>(escaped[at]);
        // In `1%2E2` the sign is at 1, the digits at 2 and 3 give 0x2E, and the loop goes on at 4.
        if (byte == '%' && at + 2 < escaped.size()) {
            std::from_chars(escaped.data() + at + 1, escaped.data() + at + 3, byte, 16);
            at += 2;
        }
        text += static_cast<char>(byte);
    }
    return text;
}

}  // namespace

std::optional<std::string> FilePackCache::Read(std::string_view name, std::string_view version) {
    return ReadFile(FileOf(name, version));
}

std::optional<std::string> FilePackCache::PathOf(std::string_view name, std::string_view version) {
    return FileOf(name, version);
}

bool FilePackCache::Write(std::string_view name, std::string_view version, std::string_view file) {
    // Written while a match goes on, so not flushed: a copy that the disk lost is found damaged by its version, and
    // fetched again.
    return !ReplaceFile(FileOf(name, version), file, Flush::No);
}

std::vector<std::string> FilePackCache::Versions(std::string_view name) {
    std::vector<std::string> versions;
    std::error_code error;
    // A missing folder sets the error and gives no entries, hence an empty list.
    for (const auto& entry : fs::directory_iterator(FolderOf(name), error)) {
        const std::string file = entry.path().filename();
        // A temporary of `ReplaceFile` has six more characters after `.zip`, so it is not taken
        // for a version.
        if (file.ends_with(kFileSuffix)) versions.push_back(Unescape(file.substr(0, file.size() - kFileSuffix.size())));
    }
    // The folder gives no order of its own. This one goes by character: `10` comes before `9`.
    std::ranges::sort(versions);
    return versions;
}

void FilePackCache::Clear(std::string_view name) {
    std::error_code error;
    fs::remove_all(FolderOf(name), error);
}

fs::path FilePackCache::FolderOf(std::string_view name) const {
    return _folder / Escape(name).append(kFolderSuffix);
}

fs::path FilePackCache::FileOf(std::string_view name, std::string_view version) const {
    return FolderOf(name) / Escape(version).append(kFileSuffix);
}

}  // namespace keeneye::platform

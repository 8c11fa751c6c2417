/*
 * Reads zip archives in two ways: `Open` unpacks every entry from memory at once, while
 * `OpenOnDisk` keeps the archive open and `File` extracts entries on demand. `Load` makes typed
 * assets from those entries and shares one instance for each type and name, until `UnloadUnused`
 * finds that only the pack still holds it.
 */
#include "engine/assets/pack.h"

#include <vector>

#include <fmt/format.h>
#include <xxhash.h>
#include <zip.h>

#include "engine/core/console.h"

namespace keeneye {
namespace {

constexpr zip_int64_t kMaxEntries = 20'000;
constexpr const char* kNotAPack = "the file is not a pack, or is cut short";

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive OpenArchive(std::string_view file) {
    // The archive reads straight from the caller's bytes without copying them, so they must
    // outlive it. An empty file gets no source and is refused below.
    zip_source_t* source = file.empty() ? nullptr : zip_source_buffer_create(file.data(), file.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    if (!archive) {
        // An opened archive owns its source; after a failure it is still ours to free.
        zip_source_free(source);
        throw AssetError(kNotAPack);
    }
    return archive;
}

std::string Extract(zip_t& archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(&archive, entry.index, 0),
                                                                  zip_fclose);
    std::string bytes(entry.size, '\0');
    // The checksum is only compared by a read that meets the end.
    char beyond = 0;
    // The sizes are compared as signed numbers, since a failed read answers -1. The extra read
    // must answer 0: a 1 would mean more data than the index states, and -1 an error such as a
    // wrong checksum.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw AssetError(fmt::format("the entry \"{}\" is damaged", entry.name));
    }
    return bytes;
}

std::string NameOf(zip_t& archive) {
    // A pack's name is the comment of its archive, and is empty without one.
    const char* name = zip_get_archive_comment(&archive, nullptr, 0);
    return name ? name : "";
}

/// Throws for an archive that is beyond the limits of a pack.
std::vector<zip_stat_t> ReadIndex(zip_t& archive) {
    const zip_int64_t count = zip_get_num_entries(&archive, 0);
    if (count > kMaxEntries) throw AssetError("the pack has too many entries");

    // The names in these records belong to the archive, so they are good only while it is open.
    std::vector<zip_stat_t> entries;
    std::size_t room = Pack::kMaxBytes;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t& entry = entries.emplace_back();
        if (zip_stat_index(&archive, index, 0, &entry) != 0) throw AssetError("the pack's index is damaged");
        // Comparing with the room left can't overflow as a sum of stated sizes could. With 256 MiB
        // of room, an entry of 200 leaves 56, and a following one of 100 is refused.
        if (entry.size > room) throw AssetError("the pack is too large");
        room -= entry.size;
    }
    return entries;
}

}  // namespace

std::string VersionHash(std::string_view file) {
    const XXH128_hash_t hash = XXH3_128bits(file.data(), file.size());
    // Each half is padded with zeros to 16 digits, which keeps the length at 32.
    return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

std::shared_ptr<Pack> Pack::Open(std::string_view file) {
    const Archive archive = OpenArchive(file);
    Files files;
    // When two entries have the same name, `emplace` keeps the first.
    for (const zip_stat_t& entry : ReadIndex(*archive)) files.emplace(entry.name, Extract(*archive, entry));
    return std::make_shared<Pack>(NameOf(*archive), std::move(files));
}

std::shared_ptr<Pack> Pack::OpenOnDisk(const std::string& path) {
    Archive archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    if (!archive) throw AssetError(kNotAPack);
    // Called only for its checks of the index and the limits; no entry is unpacked here.
    ReadIndex(*archive);
    auto pack = std::make_shared<Pack>(NameOf(*archive), Files{});
    // The shared pointer takes over `zip_discard` as its deleter, so the header can do with a mere
    // declaration of `zip`.
    pack->_onDisk = std::move(archive);
    return pack;
}

const std::string* Pack::File(std::string_view entry) const {
    if (const auto found = _files.find(entry); found != _files.end()) return &found->second;
    zip_stat_t stored;
    // The name is copied because libzip needs a terminating zero, which a view need not have.
    if (!_onDisk || zip_stat(_onDisk.get(), std::string(entry).c_str(), 0, &stored) != 0) return nullptr;
    return &_files.emplace(entry, Extract(*_onDisk, stored)).first->second;
}

bool Pack::UnloadUnused(int& budget) {
    // Only a pack on the disk can extract its entries again, so one made by `Open` keeps them.
    for (; _onDisk && !_files.empty() && budget > 0; --budget) _files.erase(_files.begin());
    // Round after round, because freeing a skeleton or an atlas is what lets go of its sprites.
    for (bool freed = true; freed && budget > 0;) {
        freed = false;
        for (auto entry = _loaded.begin(); entry != _loaded.end() && budget > 0;) {
            // A count of one is the reference in `_loaded` itself.
            const bool unused = entry->second.use_count() == 1;
            entry = unused ? _loaded.erase(entry) : std::next(entry);
            if (unused) --budget, freed = true;
        }
    }
    // Also false when the budget ran out on the very last asset; the next call then answers true
    // if nothing else has become unused.
    return budget > 0;
}

std::shared_ptr<const void> Pack::Load(AssetType type, const std::string& name) {
    if (const auto found = _loaded.find({type.Id, name}); found != _loaded.end()) return found->second;
    try {
        auto asset = type.Read(*this, name);
        // Stored only after a successful read, so a missing or malformed asset is tried again at
        // each request. The read may itself add the assets that this one is made of.
        if (asset) _loaded.emplace(std::pair(type.Id, name), asset);
        return asset;
    } catch (const std::runtime_error& error) {
        // A damaged sheet is reported twice: once for itself, and once for the atlas whose
        // `Require` then throws.
        console::Error(fmt::format("Can't read \"{}\" of the pack \"{}\": {}", name, _name, error.what()));
        return nullptr;
    }
}

}  // namespace keeneye

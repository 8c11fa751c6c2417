/*
 * Stores yields as files named by key, so that a job with unchanged inputs need not run again.
 * Fetch tries Load first and calls `make` only when no intact copy is found, then saves the result
 * through Encode. Decode must take the pieces back in the order in which Encode wrote them.
 */
#include "content_builder/pipeline/cache.h"

#include <optional>

#include "content_builder/pipeline/files.h"

namespace keeneye::builder {
namespace {

// A stored yield is the hash of the rest, one line of JSON that describes it, and the bytes of its files in turn.
constexpr size_t kHashLength = 32;

std::string Encode(const Yield& yield) {
    Json assets = Json::array(), entries = Json::array(), serverFiles = Json::array();
    std::string bytes;
    for (const auto& asset : yield.Assets) {
        assets.push_back({asset.Into.Name, asset.Into.IsMain, asset.File, asset.Bytes.size()});
        bytes += asset.Bytes;
    }
    for (const auto& entry : yield.Entries) entries.push_back({entry.List, entry.Fields});
    for (const auto& file : yield.ServerFiles) {
        serverFiles.push_back({file.File, file.Bytes.size(), file.IsRecord});
        bytes += file.Bytes;
    }
    // dump() escapes line breaks inside strings, so the first '\n' is the end of the index.
    const std::string body = Json::array({assets, entries, serverFiles}).dump() + '\n' + bytes;
    return Hash(body) + body;
}

std::optional<Yield> Decode(std::string_view stored) {
    const auto take = [&stored](size_t count) {
        std::string taken(stored.substr(0, count));
        stored.remove_prefix(taken.size());
        return taken;
    };
    // A cut or changed file fails this test and counts as absent, so Fetch makes it anew.
    if (const std::string hash = take(kHashLength); hash != Hash(stored)) return std::nullopt;
    const Json index = Json::parse(take(stored.find('\n') + 1));
    Yield yield;
    for (const Json& asset : index[0]) yield.Assets.push_back({{asset[0], asset[1]}, asset[2], take(asset[3])});
    for (const Json& entry : index[1]) yield.Entries.push_back({entry[0], entry[1]});
    for (const Json& file : index[2]) yield.ServerFiles.push_back({file[0], take(file[1]), file[2]});
    return yield;
}

std::optional<Yield> Load(const std::filesystem::path& path) {
    return std::filesystem::exists(path) ? Decode(ReadFile(path)) : std::nullopt;
}

}  // namespace

Cache::Cache(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
}

Yield Cache::Fetch(const std::string& key, const std::function<Yield()>& make) const {
    const auto path = _folder / key;
    if (auto stored = Load(path)) return std::move(*stored);
    // The lock has a file of its own because WriteAtomically replaces the file at `path`, and a
    // lock on the replaced file would not stop newcomers.
    const FileLock lock(_folder / (key + ".lock"));
    // Another caller may have stored the yield while this one waited for the lock.
    if (auto stored = Load(path)) return std::move(*stored);
    Yield yield = make();
    WriteAtomically(path, Encode(yield));
    return yield;
}

}  // namespace keeneye::builder

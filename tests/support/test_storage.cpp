/*
 * Stands in for a machine's disk and credential store with plain maps and strings that a test can
 * read and change directly. The diskFull flags make writes fail on demand.
 */
#include "support/test_storage.h"

namespace keeneye::platform {

std::optional<std::string> MemoryPackCache::Read(std::string_view name, std::string_view version) {
    const auto pack = packs.find(std::string(name));
    if (pack == packs.end() || !pack->second.contains(std::string(version))) return std::nullopt;
    return pack->second[std::string(version)];
}

bool MemoryPackCache::Write(std::string_view name, std::string_view version, std::string_view file) {
    // On a full disk the old file stays as it was, and only the result tells of the failure.
    if (!diskFull) packs[std::string(name)][std::string(version)] = file;
    return !diskFull;
}

std::vector<std::string> MemoryPackCache::Versions(std::string_view name) {
    std::vector<std::string> versions;
    if (const auto pack = packs.find(std::string(name)); pack != packs.end()) {
        for (const auto& [version, file] : pack->second) versions.push_back(version);
    }
    return versions;
}

void MemoryPackCache::Clear(std::string_view name) {
    packs.erase(std::string(name));
}

bool MemoryWholeFile::Write(std::string_view text) {
    // A failed write changes neither the contents nor the list of writes.
    if (diskFull) return false;
    contents = text;
    writes.emplace_back(text);
    return true;
}

std::string MemoryWholeFile::SetAside() {
    // With nothing written yet, an empty text is set aside, so each call still adds one item.
    setAside.push_back(contents.value_or(""));
    contents.reset();
    // Counted after the item is added: the first name ends in 1.
    return "kept-reports.json.damaged" + std::to_string(setAside.size());
}

std::string MemoryCredentials::Get(std::string_view key) {
    const auto entry = secrets.find(std::string(key));
    // An unknown key reads the same as an empty secret.
    return entry == secrets.end() ? "" : entry->second;
}

void MemoryCredentials::Set(std::string_view key, std::string_view secret) {
    secrets[std::string(key)] = secret;
}

void MemoryCredentials::Delete(std::string_view key) {
    secrets.erase(std::string(key));
}

}  // namespace keeneye::platform

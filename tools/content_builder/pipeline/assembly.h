#pragma once

#include <map>
#include <set>
#include <string>

#include "content_builder/core/job.h"
#include "content_builder/pipeline/files.h"

namespace keeneye::builder {

/// Gathers what the jobs yield into packs, resource databases and the server's files.
class Assembly {
public:
    /// Fails when the yield clashes with an earlier one.
    void Add(const std::string& recipe, Yield yield);

    /// The whole output folder.
    Files Finish() &&;

    /// The assets of each pack. The built-in one has the empty name.
    const std::map<std::string, Files>& Packs() const { return _packs; }
    /// The entries of both databases, by id.
    const std::map<std::string, Json>& Entries() const { return _entries; }

private:
    void AddAsset(Yield::Asset asset);
    void AddEntry(const std::string& group, const Yield::Entry& entry);
    void AddServerFile(Yield::ServerFile file);

    std::map<std::string, Files> _packs;
    std::set<std::string> _mainPacks;
    std::map<std::string, Json> _entries;
    Json _builtInDatabase = Json::object();
    Json _packDatabase = Json::object();
    Files _serverFiles;
    std::map<std::string, Json> _serverRecords;
};

}  // namespace keeneye::builder

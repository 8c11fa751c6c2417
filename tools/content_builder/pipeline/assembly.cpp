/*
 * Merges the yields of the jobs into one set of output files and fails on clashes between them.
 * Add sorts assets into packs, entries into one of two databases, and server files into plain
 * files or lists of records. Finish then writes the databases into packs of their own, zips each
 * pack and lists the pack hashes in a manifest. It moves data out of the object, so it can run
 * only once, after the last Add.
 */
#include "content_builder/pipeline/assembly.h"

#include <array>

#include "content_builder/core/error.h"

namespace keeneye::builder {
namespace {

constexpr char kPlatformPack[] = "android";
constexpr char kDatabasePack[] = "database";
constexpr char kDatabaseId[] = "main_resource_database";

struct ListLayout {
    const char* Name;
    /// The field that holds a group's entries; null for a list without groups.
    const char* GroupField = nullptr;
};

/// In the order of ResourceList.
constexpr auto kLists = std::to_array<ListLayout>({
    {"BaseResources", "Resources"},
    {"SoundsGroups", "SoundResources"},
    {"Comics", "Resources"},
    {"Pictures"},
    {"VisualEffects"},
    {"Promos"},
    {"Vanity"},
    {"League"},
    {"Quests"},
    {"Rooms"},
    {"Girls"},
});

}  // namespace

void Assembly::Add(const std::string& recipe, Yield yield) {
    for (auto& asset : yield.Assets) AddAsset(std::move(asset));
    for (const auto& entry : yield.Entries) AddEntry(recipe, entry);
    for (auto& file : yield.ServerFiles) AddServerFile(std::move(file));
}

void Assembly::AddAsset(Yield::Asset asset) {
    if (asset.Into.IsMain) _mainPacks.insert(asset.Into.Name);
    // try_emplace leaves its argument unmoved when the key exists, so the comparison below still
    // has the new bytes. The same file with the same bytes may therefore come from several jobs.
    const auto [stored, isNew] = _packs[asset.Into.Name].try_emplace(asset.File, std::move(asset.Bytes));
    if (!isNew && stored->second != asset.Bytes) {
        Fail("the pack \"{}\" already holds another \"{}\"", asset.Into.Name, asset.File);
    }
}

void Assembly::AddEntry(const std::string& group, const Yield::Entry& entry) {
    const std::string id = entry.Fields.at("Id");
    if (!_entries.emplace(id, entry.Fields).second) Fail("the resource id \"{}\" is already taken", id);

    // An entry without a bundle is built in. The pack database is stored inside a pack itself, so
    // the entry that leads to it has to be in the built-in one.
    const bool isBuiltIn = !entry.Fields.contains("Bundle") || id == kDatabaseId;
    const ListLayout& layout = kLists.at(size_t(entry.List));
    Json& list = (isBuiltIn ? _builtInDatabase : _packDatabase)[layout.Name];
    if (!layout.GroupField) return list.push_back(entry.Fields);
    // Only the last group is compared, so a recipe's entries share a group as long as no other
    // recipe adds to the same list in between.
    if (list.empty() || list.back()["GroupTitle"] != group) list.push_back(Json::object({{"GroupTitle", group}}));
    list.back()[layout.GroupField].push_back(entry.Fields);
}

void Assembly::AddServerFile(Yield::ServerFile file) {
    // Records from several jobs gather in one array per file, whereas a plain file may be made
    // only once.
    if (file.IsRecord) return _serverRecords[file.File].push_back(Json::parse(file.Bytes));
    if (!_serverFiles.emplace(file.File, std::move(file.Bytes)).second) Fail("server/{} is made twice", file.File);
}

Files Assembly::Finish() && {
    // This entry must be added before the built-in database is dumped, or it would be missing from
    // it.
    AddEntry("databases", {ResourceList::BaseResources,
                           {{"Id", kDatabaseId},
                            {"Path", kDatabaseId},
                            {"Bundle", kDatabasePack},
                            {"Type", ResourceType::ResourceDatabase}}});
    AddAsset({Pack::Main(kDatabasePack), fmt::format("{}.json", kDatabaseId), _packDatabase.dump()});
    AddAsset({Pack::BuiltIn(), "MainResourceDatabase.json", _builtInDatabase.dump()});
    // This follows the last AddAsset, which can still add a name to _mainPacks.
    AddServerFile({"main_packs.json", Json(_mainPacks).dump()});
    for (const auto& [file, records] : _serverRecords) AddServerFile({file, records.dump()});

    Files output;
    Json hashes = Json::object();
    for (const auto& [name, assets] : _packs) {
        // The built-in pack has its own place in the output and no hash in the manifest.
        if (name.empty()) {
            output["resources.pack"] = Zip(assets, "resources");
        } else {
            hashes[name] = Hash(output["packs/" + name] = Zip(assets, name));
        }
    }
    const Json manifest = {{"packs", hashes}};
    output[fmt::format("packs/{}", kPlatformPack)] =
        Zip({{"assetbundlemanifest.json", manifest.dump()}}, kPlatformPack);
    for (auto& [file, bytes] : _serverFiles) output["server/" + file] = std::move(bytes);
    return output;
}

}  // namespace keeneye::builder

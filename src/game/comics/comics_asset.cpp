/*
 * Reads the comics database from a content pack. The JSON file lists stories, each with its
 * frames, and each frame lists actions whose serialized data lies in separate pack entries.
 * Stories, frames and actions keep the order of the file.
 */
#include "engine/assets/json_asset.h"
#include "game/comics/format/comics_database.h"

namespace keeneye {
namespace {

/// Each action's stream is an entry of the pack, which its record names.
FrameData ReadFrame(const Pack& pack, const Json& frame) {
    std::vector<SerializedAction> actions;
    json::ForEachElement(frame, "_serializedData", [&](const Json& action) {
        const std::string entry = json::Text(action, "_data");
        const std::string* stream = pack.File(entry);
        // One missing stream fails the whole read, whereas a missing database file only makes
        // ReadAsset return false.
        if (!stream) throw AssetError("the action \"" + entry + "\" is missing");
        actions.emplace_back(json::Text(action, "_id"), *stream);
    });
    return FrameData(json::Text(frame, "_databaseID"), std::move(actions));
}

}  // namespace

bool ReadAsset(Pack& pack, const std::string& name, ComicsDatabase& out) {
    const std::string* file = pack.File(name + ".json");
    if (!file) return false;
    json::ForEachElement(json::Parse(*file), "Comics", [&](const Json& record) {
        // The reference stays valid because no other story is added until this one has all its
        // frames.
        ComicsData& story = out.Comics.emplace_back(json::Text(record, "_id"));
        json::ForEachElement(record, "_frames", [&](const Json& frame) { story.AddFrame(ReadFrame(pack, frame)); });
    });
    return true;
}

}  // namespace keeneye

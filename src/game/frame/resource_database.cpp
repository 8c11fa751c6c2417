/*
 * Reads the resource database from its JSON. ReadAsset hands over to ReadJsonAsset, and the
 * FromJson overloads follow the nesting: the database, its groups, then the entries. Sound and
 * effect entries first fill the fields they share with other entries and then their own.
 */
#include "game/frame/resource_database.h"

#include "engine/assets/json_asset.h"

namespace keeneye {

static void FromJson(const Json& source, BaseResourceData& out) {
    json::Read(source, "Id", out.Id);
    json::Read(source, "Path", out.Path);
    json::Read(source, "Bundle", out.Bundle);
    json::Read(source, "AtlasName", out.AtlasName);
    json::Read(source, "Type", out.Type);
}

static void FromJson(const Json& source, SoundResourceData& out) {
    // The cast picks the overload for the base; without it this function would call itself without
    // end.
    FromJson(source, static_cast<BaseResourceData&>(out));
    json::Read(source, "Volume", out.Volume);
    json::Read(source, "Duration", out.Duration);
    json::Read(source, "SoundType", out.SoundType);
    json::Read(source, "PlayMode", out.PlayMode);
    json::Read(source, "Offset", out.Offset);
    json::Read(source, "FadeTime", out.FadeTime);

    std::vector<float> position;  // With or without a depth, which a flat scene has no use for.
    json::Read(source, "Position", position);
    // Brings any length to two, with zeros for what is absent: [3] becomes (3, 0), [1, 2, 5]
    // becomes (1, 2), and an empty list becomes (0, 0).
    position.resize(2);
    out.Position = {position[0], position[1]};
}

static void FromJson(const Json& source, VisualEffectResourceData& out) {
    FromJson(source, static_cast<BaseResourceData&>(out));
    json::Read(source, "Duration", out.Duration);
}

static void FromJson(const Json& source, BaseResourcesGroups& out) {
    json::Read(source, "GroupTitle", out.GroupTitle);
    json::Read(source, "Resources", out.Resources);
}

static void FromJson(const Json& source, SoundsDataListWrapper& out) {
    json::Read(source, "GroupTitle", out.GroupTitle);
    // Sounds sit under "SoundResources", not "Resources", hence an overload of their own.
    json::Read(source, "SoundResources", out.SoundResources);
}

static void FromJson(const Json& source, ResourceDatabase& out) {
    json::Read(source, "BaseResources", out.BaseResources);
    json::Read(source, "SoundsGroups", out.SoundsGroups);
    // From here on Comics is the only grouped list; the others are flat.
    json::Read(source, "Pictures", out.Pictures);
    json::Read(source, "Comics", out.Comics);
    json::Read(source, "VisualEffects", out.VisualEffects);
    json::Read(source, "Promos", out.Promos);
    json::Read(source, "Vanity", out.Vanity);
    json::Read(source, "League", out.League);
    json::Read(source, "Quests", out.Quests);
    json::Read(source, "Rooms", out.Rooms);
    json::Read(source, "Girls", out.Girls);
}

bool ReadAsset(Pack& pack, const std::string& name, ResourceDatabase& out) {
    return ReadJsonAsset(pack, name, out);
}

}  // namespace keeneye

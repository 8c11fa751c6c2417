/*
 * Holds the entries in the shape of the file. ResourceManager registers pointers to them that
 * share ownership of the database, so the lists must not change once they are registered.
 */
#pragma once

#include <string>
#include <vector>

#include "game/frame/resource_data.h"

namespace keeneye {

template <class T>
struct ListWrapper {
    std::string GroupTitle;
    std::vector<T> Resources;
};

using BaseResourcesGroups = ListWrapper<BaseResourceData>;

// Differs from ListWrapper only in the list's name, which both the file and ResourceManager's
// Register use.
struct SoundsDataListWrapper {
    std::string GroupTitle;
    std::vector<SoundResourceData> SoundResources;
};

/// The entries for the resource registry. Its groups and lists only keep them tidy.
struct ResourceDatabase {
    std::vector<BaseResourcesGroups> BaseResources;
    std::vector<SoundsDataListWrapper> SoundsGroups;
    std::vector<BaseResourceData> Pictures;
    std::vector<BaseResourcesGroups> Comics;
    std::vector<VisualEffectResourceData> VisualEffects;
    std::vector<BaseResourceData> Promos, Vanity, League, Quests, Rooms, Girls;
};

bool ReadAsset(Pack& pack, const std::string& name, ResourceDatabase& out);

}  // namespace keeneye

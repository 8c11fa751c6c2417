#include "game/frame/resource_manager.h"

#include "game/frame/asset_bundle_manager.h"
#include "game/frame/entry.h"
#include "game/frame/resource_database.h"

namespace keeneye {
namespace {

constexpr std::size_t kExpectedEntries = 2000;
/// Freeing a picture or a figure takes up to a millisecond, and a sweep finds hundreds, so it is spread over frames.
constexpr int kFreedPerFrame = 8;

}  // namespace

void IResourceManager::ReportMissingResource(const std::string& resourceId) {
    Entry::Log(LogErrorType::NotCriticalError,
               "Resource with id " + resourceId + " doesn't found or has incorrect data");
}

void ResourceManager::Init() {
    if (_isInited) return;
    const auto entry = GetBaseResource<BaseResourceData>("main_resource_database");
    if (!entry) throw AssetError("The built-in resources do not lead to the main resource database");
    Register(entry->GetResource<ResourceDatabase>());
    _isInited = true;
}

// At once rather than at the first frame, since the splash screen is built before that.
void ResourceManager::Awake() {
    _resources.reserve(kExpectedEntries);
    _lastUpdateTime = Time::Real();
    Register(Entry::BuiltIn().Load<ResourceDatabase>("MainResourceDatabase"));
}

void ResourceManager::Update() {
    if (!_sweeping && Time::Real() - _lastUpdateTime <= UPDATE_INTERVAL) return;
    _lastUpdateTime = Time::Real();
    int budget = kFreedPerFrame;
    const bool done = Entry::BuiltIn().UnloadUnused(budget);
    _sweeping = !(Entry::Bundles().UnloadUnusedAssets(budget) && done);
}

std::shared_ptr<const BaseResourceData> ResourceManager::FindEntry(const std::string& resourceId, bool ignoreNotFound) {
    if (const auto found = _resources.find(resourceId); found != _resources.end()) return found->second;
    if (!ignoreNotFound) Entry::Log(LogErrorType::NotCriticalError, "Can't found resource with ID " + resourceId);
    return nullptr;
}

void ResourceManager::Register(const std::shared_ptr<const ResourceDatabase>& database) {
    if (!database) return;
    // In this order, because a later entry replaces an earlier one with its id.
    const auto add = [&](const auto& entries) {
        for (const BaseResourceData& entry : entries) _resources[entry.Id] = {database, &entry};
    };
    for (const auto& group : database->BaseResources) add(group.Resources);
    for (const auto& group : database->SoundsGroups) add(group.SoundResources);
    for (const auto& group : database->Comics) add(group.Resources);
    add(database->Pictures);
    add(database->Promos);
    add(database->Vanity);
    add(database->League);
    add(database->Quests);
    add(database->Rooms);
    add(database->Girls);
    add(database->VisualEffects);
}

}  // namespace keeneye

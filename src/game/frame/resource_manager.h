#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/scene/component.h"
#include "game/frame/resource_data.h"

namespace keeneye {

/// Finds every asset of the game by its id, whether it is built in or comes in a content pack.
class IResourceManager {
public:
    /// Adds the entries of the packs' database, once the main packs have loaded. Later calls do nothing.
    virtual void Init() = 0;
    /// Brings the next unloading forward to the next frame.
    virtual void UnloadSoon() = 0;

    /// The asset itself: `GetResource<Sprite>("coin")`. Null, with an error in the log, when there is none.
    template <class T>
    std::shared_ptr<const T> GetResource(const std::string& resourceId, bool ignoreNotFoundResource = false) {
        const auto entry = GetBaseResource<BaseResourceData>(resourceId, true);
        std::shared_ptr<const T> resource = entry ? entry->template GetResource<T>() : nullptr;
        if (!resource && !ignoreNotFoundResource) ReportMissingResource(resourceId);
        return resource;
    }

    /// The entry of that id. Null when there is none, or when it is not a `T`.
    template <class T>
    std::shared_ptr<const T> GetBaseResource(const std::string& resourceId, bool ignoreNotFound = false) {
        return std::dynamic_pointer_cast<const T>(FindEntry(resourceId, ignoreNotFound));
    }

protected:
    ~IResourceManager() = default;

private:
    virtual std::shared_ptr<const BaseResourceData> FindEntry(const std::string& resourceId, bool ignoreNotFound) = 0;
    static void ReportMissingResource(const std::string& resourceId);
};

/// The resource registry. It also frees, every so often, the assets that nothing refers to.
class ResourceManager final : public Component, public IResourceManager {
public:
    static constexpr Seconds UPDATE_INTERVAL{10};

    void Init() override;
    void UnloadSoon() override { _lastUpdateTime = Time::Real() - UPDATE_INTERVAL + kTimeTolerance; }

private:
    void Awake() override;
    void Update() override;

    std::shared_ptr<const BaseResourceData> FindEntry(const std::string& resourceId, bool ignoreNotFound) override;
    void Register(const std::shared_ptr<const ResourceDatabase>& database);

    bool _isInited = false;
    /// Each entry keeps the database that it is part of.
    std::unordered_map<std::string, std::shared_ptr<const BaseResourceData>> _resources;
    Seconds _lastUpdateTime{0};
    /// A sweep goes on over frames until it finds nothing more to free; the next one is `UPDATE_INTERVAL` later.
    bool _sweeping = false;
};

}  // namespace keeneye

#pragma once

#include <array>
#include <string>
#include <vector>

#include "content_builder/core/art.h"
#include "content_builder/core/image.h"
#include "content_builder/core/source.h"

namespace keeneye::builder {

/// Where an asset goes. Any number of jobs may fill one pack.
struct Pack {
    static Pack BuiltIn() { return {}; }
    /// Loaded at start-up, and kept.
    static Pack Main(std::string name) { return {std::move(name), true}; }
    /// Loaded when the game asks for it.
    static Pack OnDemand(std::string name) { return {std::move(name), false}; }

    std::string Name;
    bool IsMain = false;
};

enum class ResourceType { Template, Sprite, Text, Sound, Material, ResourceDatabase, ComicsDatabase, TutorialDatabase };

/// The lists of a resource database. The first three are grouped by recipe.
enum class ResourceList {
    BaseResources,
    SoundsGroups,
    Comics,
    Pictures,
    VisualEffects,
    Promos,
    Vanity,
    League,
    Quests,
    Rooms,
    Girls,
};

/// What a job has made.
struct Yield {
    struct Asset {
        Pack Into;
        std::string File;
        std::string Bytes;
    };
    struct Entry {
        ResourceList List;
        Json Fields;
    };
    struct ServerFile {
        std::string File;
        std::string Bytes;
        bool IsRecord = false;
    };
    struct SheetCell {
        std::string Sheet;
        std::string Caption;
        Image Picture;
    };

    std::vector<Asset> Assets;
    std::vector<Entry> Entries;
    std::vector<ServerFile> ServerFiles;
    std::vector<SheetCell> SheetCells;
};

/// What a running job draws with and hands its results to.
class Job {
public:
    Job(const builder::Art& art, bool wantsSheets) : Art(art), WantsSheets(wantsSheets) {}

    /// `file` is the asset's name with its extension. Two jobs may add the same file if its bytes are the same.
    void Add(const Pack& pack, std::string file, std::string bytes);
    void AddJson(const Pack& pack, std::string file, const Json& value);
    /// `density` is in pixels per canvas unit; `border` (left, bottom, right, top) is in canvas units.
    void AddSprite(const Pack& pack, const std::string& name, Image image, double density = 1,
                   std::array<double, 4> border = {});

    /// Enters the asset named `id` in the resource database. `fields` are added to the entry or replace its own.
    void Register(ResourceList list, const Pack& pack, const std::string& id, ResourceType type,
                  const Json& fields = Json::object());

    void AddServerFile(std::string file, std::string bytes);
    /// Appends to the JSON array in that file of the server's. Records keep the order their jobs were planned in.
    void AddServerRecord(std::string file, const Json& record);

    /// Puts the picture, at its own size, on a contact sheet when sheets are being made.
    void AddToSheet(std::string sheet, std::string caption, const Image& picture);

    const builder::Art& Art;
    /// Lets a job skip drawing what only a contact sheet shows.
    const bool WantsSheets;
    Yield Made;
};

}  // namespace keeneye::builder

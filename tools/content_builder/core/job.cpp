/*
 * Gathers what a job makes into lists in memory; no file is written here. JSON assets and sprites
 * go through the same Add as raw bytes, so a sprite may yield two assets, the picture and its
 * settings.
 */
#include "content_builder/core/job.h"

namespace keeneye::builder {

void Job::Add(const Pack& pack, std::string file, std::string bytes) {
    Made.Assets.push_back({pack, std::move(file), std::move(bytes)});
}

void Job::AddJson(const Pack& pack, std::string file, const Json& value) {
    Add(pack, std::move(file), value.dump());
}

void Job::AddSprite(const Pack& pack, const std::string& name, Image image, double density,
                    std::array<double, 4> border) {
    if (WantsSheets) return;  // No packs are written then, and encoding is the slow part.
    Add(pack, name + ".webp", EncodeWebp(std::move(image)));
    Json settings = Json::object();
    // A value equal to its default is left out, and a sprite with density 1 and no border gets no
    // settings asset at all.
    if (density != 1) settings["density"] = density;
    if (border != std::array<double, 4>{}) settings["border"] = border;
    if (!settings.empty()) AddJson(pack, name + ".sprite", settings);
}

void Job::Register(ResourceList list, const Pack& pack, const std::string& id, ResourceType type, const Json& fields) {
    Json entry = {{"Id", id}, {"Path", id}};
    if (!pack.Name.empty()) entry["Bundle"] = pack.Name;
    entry["Type"] = type;
    // Comes last, so that a "Type" or "Path" from the caller replaces the one set above.
    entry.update(fields);
    Made.Entries.push_back({list, std::move(entry)});
}

void Job::AddServerFile(std::string file, std::string bytes) {
    Made.ServerFiles.push_back({std::move(file), std::move(bytes), false});
}

void Job::AddServerRecord(std::string file, const Json& record) {
    Made.ServerFiles.push_back({std::move(file), record.dump(), true});
}

void Job::AddToSheet(std::string sheet, std::string caption, const Image& picture) {
    if (WantsSheets) Made.SheetCells.push_back({std::move(sheet), std::move(caption), picture});
}

}  // namespace keeneye::builder

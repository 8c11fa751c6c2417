/*
 * Turns SVG files and rows of JSON tables into sprites of the built-in pack. ReadSprites brings
 * both kinds to one form, an id with an SVG document, and refuses an id that comes twice.
 * PlanSprites then plans a job for each, which draws the document, adds the image to a sheet and
 * the pack, and registers the id.
 */
#include "content_builder/sprites/sprites.h"

#include <sstream>

namespace keeneye::builder {
namespace {

constexpr double kDefaultDensity = 2;  // Sharp in a 4K window.

/// Fills `numbers` from an attribute such as data-border="8 8 8 8", when the document has it.
template <size_t Count>
std::array<double, Count> Setting(const std::string& svg, const std::string& name, std::array<double, Count> numbers) {
    const std::string opening = name + "=\"";
    const size_t at = svg.find(opening);
    if (at == svg.npos) return numbers;
    std::istringstream text(svg.substr(at + opening.size()));
    for (double& number : numbers) text >> number;
    // The closing quote must follow the last number directly. With Count 4, "8 8 8" fails because
    // the fourth read stops at the quote and leaves the stream in error.
    if (text.get() != '"') Fail("{} takes {} numbers", name, Count);
    return numbers;
}

/// A person stands on the disc's lower edge, which cuts the shoulders; a "face" floats in its middle.
std::string Portrait(const Source& row) {
    const bool isFace = row.Flag("face", false);
    // A person spans 14 to 132 downwards, so the clip cuts the last 4 units; a face spans 14 to
    // 114 across and stays inside the 128.
    return fmt::format(R"svg(<clipPath id="disc"><circle cx="64" cy="64" r="64"/></clipPath>
<g clip-path="url(#disc)"><rect width="128" height="128" fill="{}"/>
<use href="art:{}" x="{}" y="{}" width="{size}" height="{size}"/></g>)svg",
                       row["disc"].Text(), row["art"].Text(), isFace ? 14 : 5, isFace ? 15 : 14,
                       fmt::arg("size", isFace ? 100 : 118));
}

std::string RowDocument(const Source& row) {
    row.AllowOnly({"art", "size", "disc", "face"});
    const double size = row.Number("size", Art::kObjectSize);
    const std::string body = row.Has("disc") ? Portrait(row)
                                             : fmt::format(R"(<use href="art:{0}" width="{1}" height="{1}"/>)",
                                                           row["art"].Text(), Art::kObjectSize);
    // The body keeps its own units and is scaled as a whole: half of kObjectSize gives scale(0.5).
    return Svg(size, size, fmt::format(R"svg(<g transform="scale({})">{}</g>)svg", size / Art::kObjectSize, body));
}

}  // namespace

void SpriteSource::AddTo(Job& job, const Pack& pack) const {
    try {
        const double density = Setting<1>(Document, "data-density", {kDefaultDensity})[0];
        const Image image = job.Art.Draw(Document, density);
        job.AddToSheet("sprites", Id, image);
        // Without data-border the four numbers are zeros.
        job.AddSprite(pack, Id, image, density, Setting<4>(Document, "data-border", {}));
    } catch (const std::runtime_error& error) {
        Fail("{}: {}", Place, error.what());
    }
}

std::map<std::string, SpriteSource> ReadSprites(const SourceFolder& sources) {
    std::map<std::string, SpriteSource> sprites;
    const auto add = [&sprites](const SpriteSource& sprite) {
        // emplace keeps the earlier entry, so the message can name both places.
        const auto [first, isNew] = sprites.emplace(sprite.Id, sprite);
        if (!isNew) Fail("{}: \"{}\" already stands at {}", sprite.Place, sprite.Id, first->second.Place);
    };
    for (const std::string& path : sources.List("sprites", ".svg")) {
        add({Stem(path), sources.Place(path), sources.Read(path)});
    }
    for (const std::string& path : sources.List("sprites", ".json")) {
        for (const auto& [id, row] : sources.ReadJson(path).Members()) add({id, row.Place(), RowDocument(row)});
    }
    return sprites;
}

void PlanSprites(Plan& plan) {
    for (const auto& [id, sprite] : ReadSprites(plan.Sources)) {
        // The job holds its own copy of the sprite, since the map lasts only as long as this loop.
        plan.Add(id, {sprite.Document}, [sprite](Job& job) {
            sprite.AddTo(job, Pack::BuiltIn());
            job.Register(ResourceList::BaseResources, Pack::BuiltIn(), sprite.Id, ResourceType::Sprite);
        });
    }
}

}  // namespace keeneye::builder

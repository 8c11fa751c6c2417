/*
 * Builds a figure from each folder of figures that has a skeleton.json. PlanPuppets reads the JSON
 * and the SVG files while planning, and the job then checks the skeleton, lets MakePuppet draw it
 * and passes the result to AddFigure and, if wanted, to AddToSheet. Bones, slots and animations go
 * through unchanged. In the skins, each attachment's drawing instructions are replaced by a sprite
 * name, a position and a size, and attachments that lead to the same document share one sprite.
 */
#include "content_builder/figures/puppets.h"

#include "content_builder/figures/cutout.h"
#include "content_builder/figures/portrait.h"

namespace keeneye::builder {
namespace {

constexpr std::string_view kSkeletonFile = "/skeleton.json";
constexpr int kSheetFrames = 5;
constexpr int kSheetReach = 1000;  // Units around the origin that a contact sheet can show.
constexpr double kSheetZoom = 0.5;

/// The SVG files of a figure's folder, by name.
using Drawings = std::map<std::string, std::string>;

/// "head" is head.svg, "parts#head" one element of parts.svg, and "art:coin" a library object.
std::string DocumentOf(const Source& attachment, const Drawings& drawings) {
    const std::string sprite = attachment["sprite"].Text();
    if (sprite.starts_with("art:")) {
        const double side = attachment["width"].Number();
        // The object fills a square around the origin: a width of 80 gives an area from -40 to 40
        // both ways.
        return SvgOfArea(
            -side / 2, -side / 2, side, side,
            fmt::format(R"(<use href="{0}" x="{1}" y="{1}" width="{2}" height="{2}"/>)", sprite, -side / 2, side));
    }
    const size_t mark = sprite.find('#');
    // Without a mark, substr takes the whole name, so one lookup serves both forms.
    const auto drawing = drawings.find(sprite.substr(0, mark));
    if (drawing == drawings.end()) attachment.Fail(fmt::format("there is no {}.svg", sprite.substr(0, mark)));
    if (mark == sprite.npos) return drawing->second;
    const std::string_view inner = InnerSvg(drawing->second);
    // The outer tag and its viewBox stay, so the part keeps its place in the drawing. The content
    // moves into defs, where it is not drawn by itself, and only the element named after the mark
    // is shown. The mark is kept in the substring because the reference needs it.
    return ReplaceAll(drawing->second, inner,
                      fmt::format(R"(<defs>{}</defs><use href="{}"/>)", inner, sprite.substr(mark)));
}

Figure MakePuppet(const Art& art, const std::string& id, const Source& source, const Drawings& drawings) {
    Figure figure{id, Json::object(), {}, source.Text("skin", ""), source.Text("animation", "")};
    for (const char* key : {"bones", "slots", "skins", "animations"}) figure.Skeleton[key] = source[key].Raw();

    std::map<std::string, std::pair<std::string, Cutout>> drawn;  // By document.
    const auto attach = [&](const Source& attachment) -> Json {
        attachment.AllowOnly({"sprite", "width", "pivot", "position"});
        // The document is the key, so two attachments with different pivots can still share a
        // sprite. The entry exists before the sprite is named, so numbers run from 1.
        const auto [entry, isNew] = drawn.try_emplace(DocumentOf(attachment, drawings));
        auto& [sprite, cutout] = entry->second;
        if (isNew) {
            try {
                cutout = DrawCutout(art, entry->first);
            } catch (const std::runtime_error& error) {
                // DrawCutout does not know where the drawing was asked for, so its message is
                // reported again at the attachment.
                attachment.Fail(error.what());
            }
            sprite = fmt::format("{}/{}", id, drawn.size());
            figure.Sprites[sprite] = cutout.Picture;
        }
        const auto pair = [&](const char* key) {
            return attachment.Has(key) ? attachment[key].Numbers(2) : std::vector{0.0, 0.0};
        };
        const auto pivot = pair("pivot"), shift = pair("position");
        // The pivot is in the drawing's coordinates with y down, while the middle and the shift
        // have y up, so x is subtracted and y is added. Ink with its middle at (10, -30) and a
        // pivot of (10, 20) lands at (0, -10), ten units below the joint. This is done for each
        // attachment, even when the sprite is shared.
        return {{"sprite", sprite},
                {"position", Point(cutout.MiddleX - pivot[0] + shift[0], cutout.MiddleY + pivot[1] + shift[1])},
                {"size", cutout.Size()}};
    };
    for (const auto& [skin, slots] : source["skins"].Members()) {
        for (const auto& [slot, choices] : slots.Members()) {
            for (const auto& [name, attachment] : choices.Members()) {
                // The skins were copied raw above, and each attachment is overwritten here with
                // its drawn form.
                figure.Skeleton["skins"][skin][slot][name] = attach(attachment);
            }
        }
    }
    return figure;
}

void AddToSheet(Job& job, const Figure& figure) {
    const auto add = [&](const std::string& caption, const Moment& moment) {
        constexpr int kMiddle = int(kSheetReach * kSheetZoom);
        Image canvas(2 * kMiddle, 2 * kMiddle);
        DrawFigure(canvas, figure, moment, kMiddle, kMiddle, kSheetZoom);
        // The canvas is large enough for kSheetReach units each way, and only the part with ink
        // goes on the sheet.
        job.AddToSheet("figures", figure.Id + " " + caption, canvas.Crop(canvas.Bounds()));
    };
    for (const auto& skin : figure.Skeleton["skins"].items()) add(skin.key(), {skin.key(), "", 0});
    for (const auto& animation : figure.Skeleton["animations"].items()) {
        for (int frame = 0; frame < kSheetFrames; ++frame) {
            // Dividing by one less than the count includes both ends: a duration of 2 is shown at
            // 0, 0.5, 1, 1.5 and 2.
            const double time = animation.value()["duration"].get<double>() * frame / (kSheetFrames - 1);
            add(fmt::format("{} {:.2f}", animation.key(), time), {figure.Skin, animation.key(), time});
        }
    }
}

}  // namespace

void PlanPuppets(Plan& plan) {
    for (const std::string& path : plan.Sources.List("figures", kSkeletonFile)) {
        const std::string folder = path.substr(0, path.size() - kSkeletonFile.size());
        const std::string id = Stem(folder);
        const Source source = plan.Sources.ReadJson(path);
        std::vector<std::string> inputs{source.Dump()};
        Drawings drawings;
        for (const std::string& file : plan.Sources.List(folder, ".svg")) {
            drawings[Stem(file)] = plan.Sources.Read(file);
            // The file name goes in with the content, so renaming a drawing changes the inputs as
            // much as editing it does.
            inputs.push_back(file + drawings[Stem(file)]);
        }
        // The job takes copies of the source and the drawings, which are locals of this loop.
        plan.Add(id, std::move(inputs), [=](Job& job) {
            source.AllowOnly({"pack", "skin", "animation", "bones", "slots", "skins", "animations"});
            CheckSkeleton(source);
            // Both keys are optional, and CheckSkeleton does not look at them. Adding "s" leads
            // from "skin" to "skins" and from "animation" to "animations", where the name must
            // exist.
            for (const std::string key : {"skin", "animation"}) {
                if (source.Has(key) && !source[key + "s"].Has(source[key].Text())) source[key].Fail("no such " + key);
            }
            const Figure figure = MakePuppet(job.Art, id, source, drawings);
            AddFigure(job, Pack::Main(source.Text("pack", "figures")), ResourceList::BaseResources, figure);
            if (job.WantsSheets) AddToSheet(job, figure);
        });
    }
}

}  // namespace keeneye::builder

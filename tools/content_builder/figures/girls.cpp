/*
 * Builds one jointed figure per girl by fitting a shared rig and wardrobe to the build, pose and
 * outfits of her entry. ReadGirls loads all of it, and PlanGirls adds a job per girl that calls
 * Girl::Draw and hands the figure to AddFigure and, if sheets are wanted, to AddToSheet. Draw
 * poses and scales the bones, gathers the clothes of each outfit as SVG elements, has InFrame fit
 * them to the build, and ends with CheckSkeleton. The rig stays as it was read, because the bones
 * and animations are changed in copies.
 */
#include "content_builder/figures/girls.h"

#include <algorithm>
#include <cmath>

#include "content_builder/figures/cutout.h"
#include "content_builder/figures/portrait.h"
#include "content_builder/figures/wardrobe.h"

namespace keeneye::builder {
namespace {

constexpr Box kSheetCell{190, 730, 380, 760};  // X and Y are where the feet go.
constexpr double kSheetGestureTime = 0.4;

/// How a girl differs from the rig: wider or taller, and perhaps its mirror image.
struct Physique {
    double Width, Height;
    bool IsTurned;
};

Physique PhysiqueOf(const Girl& girl) {
    const auto scale = girl.Entry["build"].Numbers(2);
    return {scale[0], scale[1], girl.Entry.Flag("turned", false)};
}

// A turned girl takes the angle of the opposite limb with its sign changed: if the pose has 20 for
// "hand_right", her "hand_left" gets -20. A bone without a side only changes its sign, and one
// that the pose leaves out stays at 0.
double AngleOf(const Source& pose, const std::string& bone, bool isTurned) {
    if (!isTurned) return pose.Number(bone, 0);
    return -pose.Number(
        bone.ends_with("_left") ? ReplaceAll(bone, "_left", "_right") : ReplaceAll(bone, "_right", "_left"), 0);
}

Source PoseOf(const Girl& girl) {
    const Source name = girl.Entry["pose"];
    // The failure is reported on the girl's entry, where the wrong name stands, and not on the
    // rig.
    if (!girl.Rig["poses"].Has(name.Text())) name.Fail("no such pose");
    return girl.Rig["poses"][name.Text()];
}

Json BonesOf(const Girl& girl) {
    const Physique build = PhysiqueOf(girl);
    Json bones = girl.Rig["bones"].Raw();
    for (Json& bone : bones) {
        // The pose replaces any rotation that the rig gives the bone, even when the pose leaves
        // the bone out and the angle is 0.
        bone["rotation"] = AngleOf(PoseOf(girl), bone["name"], build.IsTurned);
        // Heads are of one size, whatever the build.
        if (!bone.contains("position") || bone["parent"] == "head") continue;
        const std::vector<double> position = bone["position"];
        bone["position"] = Point(position[0] * build.Width, position[1] * build.Height);
    }
    return bones;
}

/// Keys are relative to the setup pose, so the gesture that all the girls share takes other keys from each pose.
Json AnimationsOf(const Girl& girl) {
    const Source gesture = girl.Rig["gesture"];
    Json animations = girl.Rig["animations"].Raw();
    for (const auto& [bone, angle] : gesture["pose"].Members()) {
        const double start = AngleOf(PoseOf(girl), bone, PhysiqueOf(girl).IsTurned);
        // From a start of -170 to a gesture angle of 170 the difference is 340, which becomes -20.
        // A weight of 0 then keeps the girl's own pose, 1 reaches the gesture's, and 0.5 gives a
        // key of -10.
        const double turn = std::remainder(angle.Number() - start, 360);  // The short way round.
        // The brackets create whatever part of the track is missing. New keys go behind those
        // already there, so the weights must be in order of time for CheckKeys to accept them.
        Json& keys = animations[gesture["animation"].Text()]["bones"][bone]["rotate"];
        for (const Source& weight : gesture["weights"].Items()) {
            keys.push_back(Point(weight[0].Number(), turn * weight[1].Number()));
        }
    }
    return animations;
}

/// The elements, fitted to the build and lit, with the frame's joint at the origin.
std::string InFrame(const std::string& elements, const Source& frame, const Girl& girl) {
    const Physique build = PhysiqueOf(girl);
    const bool stretches = frame.Flag("stretches", false);
    const double width = stretches ? build.Width : 1, height = stretches ? build.Height : 1;
    // The two reasons do not cancel out: a frame that is mirrored anyway stays mirrored for a
    // turned girl.
    const bool mirrored = frame.Flag("mirrored", false) || (build.IsTurned && frame.Flag("turns", false));
    const double joint = frame["joint"].Number();
    const auto area = frame["area"].Numbers(4);
    const std::string filter = frame.Has("filter") ? fmt::format("url(#{})", frame["filter"].Text()) : "none";
    // Even sides are whole pixels.
    const auto even = [](double length) { return 2 * std::round(length / 2); };
    // The inner group first moves the joint to y = 0 and then scales, so stretching and mirroring
    // leave the joint in place. The filter is on the outer group and works on the result, so the
    // light does not flip with a mirrored piece.
    return SvgOfArea(
        even(area[0] * width), even((area[1] - joint) * height), even(area[2] * width), even(area[3] * height),
        fmt::format(R"svg(<defs>{}</defs><g filter="{}"><g transform="scale({} {}) translate(0 {})">{}</g></g>)svg",
                    girl.Clothes->Definitions(), filter, mirrored ? -width : width, height, -joint, elements));
}

void AddToSheet(Job& job, const Figure& figure) {
    const auto add = [&](const std::string& sheet, const Moment& moment) {
        Image cell(kSheetCell.Width, kSheetCell.Height);
        DrawFigure(cell, figure, moment, kSheetCell.X, kSheetCell.Y);
        job.AddToSheet(sheet, figure.Id + " " + moment.Skin, cell);
    };
    // With no animation named, each outfit is drawn in the setup pose.
    for (int outfit = 0; outfit < Girl::kOutfits; ++outfit) add("outfits", {Girl::SkinName(outfit), "", 0});
    add("surprised", {figure.Skin, "surprised", kSheetGestureTime});
}

}  // namespace

std::string Girl::SkinName(int outfit) {
    return fmt::format("S_{}", outfit + 1);
}

Figure Girl::Draw(const Art& art) const {
    Entry.AllowOnly({"id", "build", "pose", "turned", "look", "outfits"});
    // The loop over the layers indexes the outfits up to kOutfits, so a shorter list must fail
    // here.
    if (Entry["outfits"].Items().size() != kOutfits)
        Entry["outfits"].Fail(fmt::format("expected {} outfits", kOutfits));
    Figure figure{fmt::format("girl_{}", Id), {{"bones", BonesOf(*this)}}, {}, SkinName(0), "idle"};

    std::map<std::string, Json> drawn;  // Attachments by what they show: both arms and many outfits share a sprite.
    const auto attach = [&](const std::string& elements, const std::string& frame) {
        // The frame is part of the key because the same elements come out differently in another
        // frame. The brackets have already added the entry when the sprite is named, so numbers
        // run from 1, as in "girl_3/1". The reference stays valid because a map does not move its
        // entries.
        Json& attachment = drawn[frame + elements];
        if (attachment.is_null()) {
            Cutout cutout = DrawCutout(art, InFrame(elements, Rig["frames"][frame], *this));
            const std::string sprite = fmt::format("{}/{}", figure.Id, drawn.size());
            attachment = {
                {"sprite", sprite}, {"position", Point(cutout.MiddleX, cutout.MiddleY)}, {"size", cutout.Size()}};
            figure.Sprites[sprite] = std::move(cutout.Picture);
        }
        return attachment;
    };

    const std::vector<Piece> look = Clothes->Pick(Entry["look"]);
    std::vector<std::vector<Piece>> outfits;
    for (const Source& outfit : Entry["outfits"].Items()) {
        // Each outfit starts with the pieces of her look, and its own pieces follow them.
        outfits.push_back(look);
        std::ranges::copy(Clothes->Pick(outfit), std::back_inserter(outfits.back()));
    }
    Json slots, skins;
    for (const Source& slot : Rig["slots"].Items()) {
        const std::string name = slot["name"].Text();
        // At rest a slot shows its first layer. The others are stored in the skins under their own
        // names, for animations to switch to.
        slots.push_back({{"name", name}, {"bone", slot["bone"].Text()}, {"attachment", slot["layers"][0].Text()}});
        for (const Source& layer : slot["layers"].Items()) {
            for (int outfit = 0; outfit < kOutfits; ++outfit) {
                const std::string elements = Clothes->Layer(outfits[outfit], layer.Text());
                // A layer for which the outfit has no elements gets no attachment, since
                // DrawCutout fails on an empty drawing.
                if (!elements.empty())
                    skins[SkinName(outfit)][name][layer.Text()] = attach(elements, slot["frame"].Text());
            }
        }
    }
    figure.Skeleton.update({{"slots", slots}, {"skins", skins}, {"animations", AnimationsOf(*this)}});
    // CheckSkeleton reads a Source, so the finished JSON is written out and parsed again, with the
    // rig as the place that errors name.
    CheckSkeleton(Source::Parse(Rig.Place(), figure.Skeleton.dump()));
    return figure;
}

std::vector<Girl> ReadGirls(const SourceFolder& sources) {
    if (!sources.Has("girls")) return {};
    const Source rig = sources.ReadJson("girls/rig.json");
    const auto wardrobe = std::make_shared<const Wardrobe>(sources);
    std::vector<Girl> girls;
    for (const Source& entry : sources.ReadJson("girls/girls.json").Items()) {
        const int id = int(girls.size()) + 1;
        // An id must equal the entry's position counted from 1, so gaps, repeats and reordering
        // all fail.
        if (entry["id"].Integer() != id) entry["id"].Fail(fmt::format("expected {}", id));
        girls.push_back({id, entry, rig, wardrobe});
    }
    return girls;
}

void PlanGirls(Plan& plan, const std::vector<Girl>& girls) {
    for (const Girl& girl : girls) {
        // The job holds its own copy of the girl, and the shared pointer in it keeps the wardrobe
        // alive after the list is gone.
        plan.Add(
            fmt::format("girl_{}", girl.Id), {girl.Entry.Dump(), girl.Rig.Dump(), girl.Clothes->Dump()}, [=](Job& job) {
                const Figure figure = girl.Draw(job.Art);
                AddFigure(job, Pack::Main("girls"), ResourceList::Girls, figure, Json::array({{{"type", "GirlView"}}}));
                if (job.WantsSheets) AddToSheet(job, figure);
            });
    }
}

}  // namespace keeneye::builder

/*
 * Draws one story character by building an SVG from the rig, the emotion and the clothes, and
 * rendering it once. The bones are posed first, then each slot hangs its layer on its bone. Slots
 * are written in the rig's order, so a later one covers an earlier one. The same picture goes to a
 * sheet and into the pack as a sprite.
 */
#include "content_builder/comics/actor.h"

#include <map>

#include "content_builder/core/error.h"
#include "content_builder/figures/cutout.h"
#include "content_builder/figures/wardrobe.h"

namespace keeneye::builder {
namespace {

/// What a picture shows of the rig, y down, and how large.
struct Shot {
    Box Area;
    double Zoom;
    /// The share of a sprite's size at which the page shows a character on that ground.
    double PageScale;
};

// The area times the zoom gives the size before density: 320 by 460 at 1.9 is 608 by 874.
constexpr Shot kCloseUp{{-160, -690, 320, 460}, 1.9, 0.5};
constexpr Shot kFullLength{{-200, -660, 400, 690}, 0.84, 0.25};

/// The SVG transform of each bone. The rig has y up, and so turns the other way.
std::map<std::string, std::string> Pose(const Source& rig, const Source& emotion) {
    // An emotion either names one of the rig's poses or spells out its own.
    const Source pose = emotion["pose"].Raw().is_string() ? rig["poses"][emotion["pose"].Text()] : emotion["pose"];
    std::map<std::string, std::string> transforms;
    for (const Source& bone : rig["bones"].Items()) {
        const std::string name = bone["name"].Text();
        std::vector<double> at = bone.Has("position") ? bone["position"].Numbers(2) : std::vector<double>(2);
        if (name == "brows") at[1] += emotion.Number("brow_lift", 0);
        // A child's transform begins with its parent's, so parents must come first in the list. A
        // root looks up the empty name and gets an empty text. A bone at 10, 40 turned by 15
        // becomes "translate(10 -40) rotate(-15)".
        transforms[name] = fmt::format("{} translate({} {}) rotate({})", transforms[bone.Text("parent", "")], at[0],
                                       -at[1], -pose.Number(name, 0));
    }
    return transforms;
}

}  // namespace

void Actor::AddTo(Job& job, const Pack& pack, const std::string& id, bool isCloseUp) const {
    Emotion.AllowOnly({"pose", "brow_lift", "eyes", "mouth"});
    const std::vector<Piece> pieces = Clothes->Pick(Look);
    const auto bones = Pose(Rig, Emotion);

    std::string body = fmt::format("<defs>{}</defs>", Clothes->Definitions());
    for (const Source& slot : Rig["slots"].Items()) {
        const Source frame = Rig["frames"][slot["frame"].Text()];
        // The emotion may choose the layer for a slot by the slot's name; otherwise the slot's
        // first layer is used.
        const std::string layer = Emotion.Text(slot["name"].Text(), slot["layers"][0].Text());
        const std::string filter = frame.Has("filter") ? fmt::format("url(#{})", frame["filter"].Text()) : "none";
        // The innermost step comes first: the joint moves to the origin, the piece is mirrored
        // about it, and the bone then places it. The filter sits outside the mirroring, so its own
        // direction is not flipped.
        body += fmt::format(
            R"svg(<g transform="{}"><g filter="{}"><g transform="scale({} 1) translate(0 {})">{}</g></g></g>)svg",
            bones.at(slot["bone"].Text()), filter, frame.Flag("mirrored", false) ? -1 : 1, -frame["joint"].Number(),
            Clothes->Layer(pieces, layer));
    }

    const auto& [area, zoom, pageScale] = isCloseUp ? kCloseUp : kFullLength;
    const Image picture = job.Art.Draw(SvgOfArea(area.X, area.Y, area.Width, area.Height, body), zoom * kCutoutDensity);
    job.AddToSheet("comics", id, picture);
    job.AddSprite(pack, id, picture, kCutoutDensity * pageScale);
}

}  // namespace keeneye::builder

/*
 * Turns each room's JSON and drawing into a backdrop, sprites for its props and presents, icons of
 * the presents, and a template that puts them in their places. PlanRooms reads the sources and
 * adds one job for each room; the job calls MakeRoom, which lets a Stage draw things and Place
 * record them as sprites and nodes. Positions stay in screen units, y downwards, until CanvasPoint
 * converts them for a node. One image starts as the backdrop and is handed from step to step; when
 * sheets are wanted, props, presents and girls are drawn into it in that order.
 */
#include "content_builder/figures/rooms.h"

#include <algorithm>

#include "content_builder/figures/cutout.h"
#include "content_builder/figures/portrait.h"

namespace keeneye::builder {
namespace {

// Ids are computed from these two counts, so changing either one renumbers the presents of the
// rooms after the first.
constexpr int kGirlsPerRoom = 2;
constexpr int kPresentsPerGirl = 3;
constexpr int kIconSide = 200;
constexpr double kShadowFlatness = 0.2;  // Its height, of its width.

// Rooms are drawn in the coordinates of a 1920 x 1080 screen, from its top left.
constexpr Box kScreen{0, 0, 1920, 1080};
// Reaches past the screen by 320 at the left and right and by 180 at the top and bottom, which
// keeps its shape at 16:9.
constexpr Box kBackdrop{-320, -180, 2560, 1440};
// Parts of the screen that presents must keep out of. Props are not held to them.
constexpr Box kButtons[] = {
    {0, 0, 1920, 160}, {0, 0, 200, 1080}, {1720, 0, 200, 1080}, {0, 900, 345, 180}, {1436, 880, 484, 200},
};

/// Something that stands in the room. (X, Y) is the middle of its ink.
struct Standing {
    Cutout Drawn;
    double X, Y, Foot, Width, Height, ShadowWidth;
};

// Moves the origin to the middle of the screen and turns y upwards: (0, 0) becomes (-960, 540),
// and (960, 540) becomes (0, 0).
Json CanvasPoint(double x, double y) {
    return Point(x - kScreen.Width / 2.0, kScreen.Height / 2.0 - y);
}

Json ImageOf(const std::string& sprite) {
    return {{"type", "Image"}, {"sprite", sprite}};
}

/// The object in a square of that side at the origin.
std::string Use(const Source& object, double side) {
    // Mirroring alone would throw the object to the left of the origin, so it is also moved right
    // by the side: with a side of 200, x = 50 lands on 150.
    const bool flip = object.Flag("flip", false);
    return fmt::format(R"svg(<use href="{0}" width="{1}" height="{1}" transform="matrix({2} 0 0 1 {3} 0)"/>)svg",
                       object["object"].Text(), side, flip ? -1 : 1, flip ? side : 0);
}

/// Draws a room's sources. Every drawing may use the shared furniture.
class Stage {
public:
    Stage(const Art& art, std::string furniture) : _art(art), _furniture(std::move(furniture)) {}

    std::string Document(Box area, std::string_view body) const {
        return SvgOfArea(area.X, area.Y, area.Width, area.Height, fmt::format("<defs>{}</defs>{}", _furniture, body));
    }

    // "at" is where the object touches the floor: the middle of its lower edge. The ink is
    // measured after drawing, so empty space around the object in its square affects neither its
    // place nor its shadow. The "shadow" factor scales the shadow from the ink's width, and 0
    // stands for none.
    Standing Stand(const Source& object) const {
        object.AllowOnly({"object", "at", "size", "flip", "shadow"});
        const int side = object["size"].Integer();
        const auto at = object["at"].Numbers(2);
        Cutout drawn = DrawCutout(_art, Document({0, 0, side, side}, Use(object, side)));
        const Box ink = drawn.Picture.Bounds();
        const double width = ink.Width / kCutoutDensity, height = ink.Height / kCutoutDensity;
        return {std::move(drawn), at[0], at[1] - height / 2, at[1], width, height, width * object.Number("shadow", 1)};
    }

    /// The props stand on it as sprites of their own; their shadows are painted on.
    Image Backdrop(std::string_view drawing, const std::vector<Standing>& props) const {
        // The shadows follow the drawing, since later SVG elements cover earlier ones.
        std::string body(InnerSvg(drawing));
        for (const Standing& thing : props) body += Shadow(thing.X, thing.Foot, thing.ShadowWidth);
        return _art.Draw(Document(kBackdrop, body));
    }

    Image Icon(const Source& present) const {
        return _art.Draw(Document({0, 0, kIconSide, kIconSide}, Use(present, kIconSide)), kCutoutDensity);
    }

    Cutout ShadowOf(const Standing& thing) const {
        // The ellipse is as wide as the shadow and centred near the origin, so a square reaching
        // one full width each way leaves ample space around it.
        const int side = int(thing.ShadowWidth);
        return DrawCutout(_art, Document({-side, -side, 2 * side, 2 * side}, Shadow(0, 0, thing.ShadowWidth)));
    }

private:
    /// It reaches further behind the foot than before it, as the thing itself does.
    static std::string Shadow(double x, double foot, double width) {
        // A width of 120 gives a height of 24 and a middle 4 above the foot, so the shadow reaches
        // 16 behind the foot and 8 before it.
        const double height = width * kShadowFlatness;
        return fmt::format(R"svg(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="url(#contact)"/>)svg", x,
                           foot - height / 6, width / 2, height / 2);
    }

    const Art& _art;
    std::string _furniture;
};

// Compares the box of the ink, without the shadow, with each button. Touching edges are allowed:
// in the middle of the screen, a present with its foot at 400 may be 240 high, as its top then
// meets the upper strip's edge at 160.
void CheckClearOfButtons(const Standing& thing, const Source& present) {
    const auto covers = [&](Box box) {
        return thing.X + thing.Width / 2 > box.X && thing.X - thing.Width / 2 < box.X + box.Width &&
               thing.Foot > box.Y && thing.Foot - thing.Height < box.Y + box.Height;
    };
    if (std::ranges::any_of(kButtons, covers)) present.Fail("it would stand behind the main screen's buttons");
}

/// Adds a sprite placed in the room, and its node to `children`. `sheet` is the room so far, or empty.
Json& Place(Job& job, const std::string& name, const Cutout& cutout, double x, double y, Json& children, Image& sheet) {
    job.AddSprite(Pack::Main("rooms"), "placed/" + name, cutout.Picture, kCutoutDensity);
    // The sheet's first pixel is the backdrop's corner, not the screen's, hence the shift: x = 0
    // is drawn at 320. The scale undoes the density of the cutout.
    if (job.WantsSheets) DrawSprite(sheet, cutout.Picture, x - kBackdrop.X, y - kBackdrop.Y, 1 / kCutoutDensity);
    children.push_back({{"name", name},
                        {"position", CanvasPoint(x, y)},
                        {"size", cutout.Size()},
                        {"components", Json::array({ImageOf("placed/" + name)})}});
    // The reference points into `children`, so use it before another node is added.
    return children.back();
}

/// Adds the sprites of a present, and its nodes to `children`. `sheet` is the room so far, or empty.
void AddPresent(Job& job, const Stage& stage, const Source& present, int id, Json& children, Image& sheet) {
    const Pack pack = Pack::Main("rooms");
    const Standing thing = stage.Stand(present);
    CheckClearOfButtons(thing, present);
    const auto place = [&](const std::string& name, const Cutout& cutout, double x, double y) -> Json& {
        return Place(job, name, cutout, x, y, children, sheet);
    };
    // The shadow goes first, so that the present is drawn over it on the sheet. Its ink is centred
    // a little behind the foot, which is why its own middle has to be taken into account.
    if (thing.ShadowWidth > 0) {
        const Cutout shadow = stage.ShadowOf(thing);
        place(fmt::format("shadow_{}", id), shadow, thing.X, thing.Foot - shadow.MiddleY);
    }
    const std::string name = fmt::format("present_{}", id);
    // Both ids count from 1 through all the rooms: gifts 1 to 3 belong to girl 1, gifts 4 to 6 to
    // girl 2.
    const Json view = {{"type", "GiftView"}, {"giftId", id}, {"girlId", (id - 1) / kPresentsPerGirl + 1}};
    place(name, thing.Drawn, thing.X, thing.Y)["components"].push_back(view);

    // The icon shares the present's name in the same pack; the "placed/" before the other sprite
    // keeps the two apart. Only the icon is registered as a resource.
    const Image icon = stage.Icon(present);
    job.AddSprite(pack, name, icon, kCutoutDensity);
    job.Register(ResourceList::Rooms, pack, name, ResourceType::Sprite);
    job.AddToSheet("presents", name, icon);
}

void MakeRoom(Job& job, const Stage& stage, const Source& room, const std::string& drawing,
              const std::vector<Girl>& girls) {
    room.AllowOnly({"id", "girls", "props", "presents"});
    const Pack pack = Pack::Main("rooms");
    const int id = room["id"].Integer();
    const std::string name = fmt::format("room_{}", id);
    // An index into `girls`, from 0. Room 3 has the girls at 4 and 5, whose ids are 5 and 6, and
    // the presents 13 to 18.
    const int firstGirl = (id - 1) * kGirlsPerRoom;
    if (id < 1 || firstGirl + kGirlsPerRoom > std::ssize(girls)) room["id"].Fail("there are no girls for this room");
    const std::vector<Source> presents = room["presents"].Items();
    // The order in the list decides whose a present is: the first three go to the room's first
    // girl. A missing one would shift the rest to the wrong girl, so the count must be exact.
    if (presents.size() != kGirlsPerRoom * kPresentsPerGirl) {
        room["presents"].Fail(fmt::format("expected {} presents for each girl", kPresentsPerGirl));
    }

    std::vector<Standing> props;
    // The props are measured before the backdrop is drawn, because their shadows are painted into
    // it.
    for (const Source& prop : room.Items("props")) props.push_back(stage.Stand(prop));
    Image picture = stage.Backdrop(drawing, props);
    // At this point the picture holds just the drawing and the shadows. It must be added before
    // the props are drawn into it for the sheets, or they would show twice.
    job.AddSprite(pack, "backdrops/" + name, picture);
    Json children = Json::array({{{"name", "backdrop"},
                                  {"size", Point(kBackdrop.Width, kBackdrop.Height)},
                                  {"components", Json::array({ImageOf("backdrops/" + name)})}}});
    for (int prop = 0; const Standing& thing : props) {
        Place(job, fmt::format("prop_{}_{}", id, ++prop), thing.Drawn, thing.X, thing.Y, children, picture);
    }
    job.AddToSheet("empty_rooms", name, picture);
    // Raised before each use, so the first present of room 1 gets the id 1.
    int presentId = firstGirl * kPresentsPerGirl;
    for (const Source& present : presents) AddPresent(job, stage, present, ++presentId, children, picture);
    for (int place = 0; place < kGirlsPerRoom; ++place) {
        const auto feet = room["girls"][place].Numbers(2);
        children.push_back(
            {{"name", fmt::format("girl_anchor_{}", place)}, {"position", CanvasPoint(feet[0], feet[1])}});
        // The template gets no more of a girl than the anchor above; the figures are for the
        // sheet. In room 1 the first girl wears her last outfit and the second her first; in room
        // 2 it is the other way round.
        if (!job.WantsSheets) continue;
        // One in her first outfit, and one in her last, which is the widest.
        const Moment moment{Girl::SkinName((id + place) % 2 * (Girl::kOutfits - 1)), "", 0};
        DrawFigure(picture, girls[firstGirl + place].Draw(job.Art), moment, feet[0] - kBackdrop.X,
                   feet[1] - kBackdrop.Y);
    }
    job.AddJson(pack, name + ".template",
                {{"name", name}, {"children", children}, {"components", Json::array({{{"type", "RoomView"}}})}});
    job.Register(ResourceList::Rooms, pack, name, ResourceType::Template);
    // Cuts the margin off again, leaving what a 1920 x 1080 screen shows.
    if (job.WantsSheets)
        job.AddToSheet("rooms", name, picture.Crop({-kBackdrop.X, -kBackdrop.Y, kScreen.Width, kScreen.Height}));
}

}  // namespace

void PlanRooms(Plan& plan, const std::vector<Girl>& girls) {
    // Content without a rooms folder is allowed and adds no jobs.
    if (!plan.Sources.Has("rooms")) return;
    const std::string furniture(InnerSvg(plan.Sources.Read("rooms/furniture.svg")));
    for (const std::string& path : plan.Sources.List("rooms", ".json")) {
        const Source room = plan.Sources.ReadJson(path);
        const std::string drawing = plan.Sources.Read(fmt::format("rooms/{}.svg", Stem(path)));
        // The drawing is found by the name of the JSON file, while the job is named after the id
        // inside it. The job captures copies, so it does not depend on the loop's variables.
        plan.Add(fmt::format("room_{}", room["id"].Integer()), {room.Dump(), drawing, furniture},
                 [=](Job& job) { MakeRoom(job, Stage(job.Art, furniture), room, drawing, girls); });
    }
}

}  // namespace keeneye::builder

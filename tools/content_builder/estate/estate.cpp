/*
 * Turns the estate's JSON and SVG drawings into one landscape job and one job for each item. The
 * landscape job makes the backdrop and a template with a node for each item and place; an item's
 * job makes its pictures and icons, grade by grade. Both start from drawing coordinates, with y
 * growing downwards, and convert them to points measured from a middle with y growing upwards.
 */
#include "content_builder/estate/estate.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "content_builder/figures/cutout.h"

namespace keeneye::builder {
namespace {

constexpr char kPack[] = "estate";
constexpr double kIconPixels = 420;  // Along its longer side.
constexpr int kZoneSide = 200;

// The estate is drawn in the coordinates of a 1920 x 1080 screen, from its top left.
constexpr Box kScreen{0, 0, 1920, 1080};
// Has the same middle as the screen, -320 + 2560 / 2 = 960 and -180 + 1440 / 2 = 540, which is why
// the backdrop's node can sit at (0, 0).
constexpr Box kBackdrop{-320, -180, 2560, 1440};

/// A rectangle given as [left, top, width, height].
struct Area {
    explicit Area(const Source& source) : Area(source.Numbers(4)) {}
    explicit Area(const std::vector<double>& n) : Left(n[0]), Top(n[1]), Width(n[2]), Height(n[3]) {}

    double MiddleX() const { return Left + Width / 2; }
    double MiddleY() const { return Top + Height / 2; }
    /// A point of the drawing as a child of this area's node has it.
    Json Local(double x, double y) const { return Point(x - MiddleX(), MiddleY() - y); }
    // In the area [100, 200, 60, 40], whose middle is (130, 220), the drawing's point (140, 210)
    // becomes (10, 10): right of the middle and above it.
    Json Local(const Source& point) const { return Local(point.Numbers(2)[0], point.Numbers(2)[1]); }

    double Left, Top, Width, Height;
};

// The screen's top left, (0, 0), becomes (-960, 540), and its middle, (960, 540), becomes (0, 0).
Json CanvasPoint(double x, double y) {
    return Point(x - kScreen.Width / 2.0, kScreen.Height / 2.0 - y);
}

Json NodeWith(const std::string& name, const Json& position, const Json& component) {
    return {{"name", name}, {"position", position}, {"components", Json::array({component})}};
}

/// The position of one of the names, counted from `first`.
int Choice(const Source& value, const std::vector<std::string>& names, int first) {
    // With `first` at 1, "dog" in the list of kinds gives 2.
    const auto found = std::ranges::find(names, value.Text());
    if (found == names.end()) value.Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return first + int(found - names.begin());
}

// The whole drawing stands in `defs`, where nothing is painted, and `use` then paints the one
// element. That element can still refer to the others by id.
std::string Element(const Area& area, const std::string& drawing, const std::string& id) {
    return SvgOfArea(area.Left, area.Top, area.Width, area.Height,
                     fmt::format(R"(<defs>{}</defs><use href="#{}"/>)", drawing, id));
}

// The closing quote belongs to the search, so that `grade_1` is not found in `grade_10`.
bool HasElement(const std::string& drawing, const std::string& id) {
    return drawing.find(fmt::format(R"(id="{}")", id)) != drawing.npos;
}

/// The element trimmed to its ink, at the size of an icon.
Image DrawIcon(const Art& art, const Area& frame, const std::string& drawing, const std::string& id) {
    // Drawn first at one pixel per unit, so that the ink's pixels can be added to the frame's
    // units as they are.
    const Box ink = art.Draw(Element(frame, drawing, id)).Bounds();
    if (ink.Width == 0) Fail("{} draws nothing inside the item's frame", id);
    // One unit is added on each side. Ink of 30 x 40 at (10, 20) in a frame at (100, 200) becomes
    // 32 x 42 at (109, 219), drawn at 420 / 42 = 10 pixels per unit, so 320 x 420.
    const Area trimmed({frame.Left + ink.X - 1, frame.Top + ink.Y - 1, ink.Width + 2.0, ink.Height + 2.0});
    return art.Draw(Element(trimmed, drawing, id), kIconPixels / std::max(trimmed.Width, trimmed.Height));
}

/// A look with a figure in front of its drawing.
Json LivingLook(const std::string& id, const Area& frame, const Source& figure) {
    figure.AllowOnly({"figure", "kind", "at"});
    const int kind = Choice(figure["kind"], {"bird", "dog", "dog2", "horse", "barbecue"}, 1);
    const Json skeleton = {{"type", "Skeleton"}, {"data", figure["figure"].Text()}};
    return {
        {"name", id},
        {"children", Json::array({NodeWith("scenery", Point(0, 0), {{"type", "Image"}, {"sprite", "scenery/" + id}}),
                                  NodeWith("figure", frame.Local(figure["at"]), skeleton)})},
        {"components",
         Json::array({{{"type", "PetAnimator"}, {"petType", kind}}, {{"type", "VanityAnimationHolder"}}})}};
}

// Grades count from 0 and end at the first id the drawing lacks: with grade_0, grade_1 and
// grade_3, two are made.
void MakeGrades(Job& job, const std::string& name, const Source& item, const std::string& drawing) {
    const Pack pack = Pack::Main(kPack);
    const Area frame(item["frame"]);
    for (size_t grade = 0; HasElement(drawing, fmt::format("grade_{}", grade)); ++grade) {
        const std::string id = fmt::format("estate_{}_{}", name, grade);
        const std::string look = fmt::format("grade_{}", grade), ownIcon = fmt::format("icon_{}", grade);
        // With figures, the picture moves to `scenery/` and a template takes the id; without them,
        // the picture has the id itself. Either way the same id is registered.
        const bool lives = item.Has("figures");
        const Image picture = job.Art.Draw(Element(frame, drawing, look), kCutoutDensity);
        job.AddSprite(pack, lives ? "scenery/" + id : id, picture, kCutoutDensity);
        // Needs a figure for each grade: a shorter list fails here.
        if (lives) job.AddJson(pack, id + ".template", LivingLook(id, frame, item["figures"][grade]));
        job.Register(ResourceList::Vanity, pack, id, lives ? ResourceType::Template : ResourceType::Sprite);

        const Image icon = DrawIcon(job.Art, frame, drawing, HasElement(drawing, ownIcon) ? ownIcon : look);
        job.AddSprite(pack, id + "_icon", icon, kCutoutDensity);
        job.Register(ResourceList::Vanity, pack, id + "_icon", ResourceType::Sprite);
        job.AddToSheet("estate", id, icon);
    }
}

Json ItemNode(const std::string& name, const Source& item, const Source& upgrade) {
    item.AllowOnly({"id", "at", "frame", "flat", "thin", "sign", "popup", "arrow", "sparks", "repair", "figures"});
    const Area frame(item["frame"]);
    const auto at = item["at"].Numbers(2), popup = item["popup"].Numbers(2);
    Json vanity = {{"type", "Vanity"},
                   {"vanityType", item["id"].Integer()},
                   {"flat", item.Flag("flat", false)},
                   {"sign", frame.Local(item["sign"])},
                   {"popupOffset", CanvasPoint(popup[0], popup[1])},
                   {"direction", Choice(item["arrow"], {"left", "up", "right", "down"}, 1)},
                   {"upgradeAnimation", upgrade["effect"].Text()},
                   {"upgradeTime", upgrade["seconds"].Number()},
                   {"emmitValue", item["sparks"].Integer()}};
    Json children = Json::array();
    // A template has no sprite to tap or to outline, so an unseen oval stands in.
    if (item.Has("figures")) vanity["renderer"] = 1;
    if (item.Has("figures") || item.Flag("thin", false)) {
        children.push_back(
            NodeWith("tap_zone", Point(0, 0), {{"type", "Image"}, {"sprite", "oval"}, {"color", "#FFFFFF00"}}));
        children.back()["size"] = Point(frame.Width, frame.Height);
    }
    if (item.Has("repair")) {
        vanity["size"] = Choice(item["repair"], {"small", "medium", "big"}, 0);
        // Puts the kit at the origin of the item's drawing, as seen from the frame's middle.
        children.push_back(NodeWith("repair_kit", frame.Local(0, 0), {{"type", "Skeleton"}, {"data", "repair_kit"}}));
        children.back()["active"] = false;
    }
    // `at` is where the origin of the item's own drawing lands on the estate, while the node is
    // placed by the frame's middle. With `at` [500, 600] and the frame [-50, -80, 100, 80] that
    // middle is (500, 560), which gives (-460, -20).
    Json node = NodeWith(name, CanvasPoint(at[0] + frame.MiddleX(), at[1] + frame.MiddleY()), vanity);
    node["size"] = Point(frame.Width, frame.Height);
    node["children"] = children;
    return node;
}

void MakeLandscape(Job& job, const Source& estate, const std::string& drawing) {
    estate.AllowOnly({"upgrade", "items", "places"});
    const Pack pack = Pack::Main(kPack);
    job.AddSprite(pack, "backdrop",
                  job.Art.Draw(SvgOfArea(kBackdrop.X, kBackdrop.Y, kBackdrop.Width, kBackdrop.Height, drawing)));
    job.AddSprite(pack, "oval", job.Art.Draw(Svg(kZoneSide, kZoneSide, R"(<circle cx="50%" cy="50%" r="50%"/>)")));

    Json children = Json::array({NodeWith("backdrop", Point(0, 0), {{"type", "Image"}, {"sprite", "backdrop"}})});
    for (const auto& [name, item] : estate["items"].Members())
        children.push_back(ItemNode(name, item, estate["upgrade"]));
    for (const auto& [name, place] : estate["places"].Members()) {
        const Area area(place);
        children.push_back({{"name", name},
                            {"position", CanvasPoint(area.MiddleX(), area.MiddleY())},
                            {"size", Point(area.Width, area.Height)}});
    }
    job.AddJson(pack, "estate_landscape.template", {{"name", "landscape"}, {"children", children}});
    job.Register(ResourceList::Vanity, pack, "estate_landscape", ResourceType::Template);
}

}  // namespace

void PlanEstate(Plan& plan) {
    if (!plan.Sources.Has("estate")) return;
    const Source estate = plan.Sources.ReadJson("estate/estate.json");
    const auto inner = [&](const std::string& name) {
        return std::string(InnerSvg(plan.Sources.Read(fmt::format("estate/{}.svg", name))));
    };
    // The shared parts go before each drawing and so into the inputs, which means that a change to
    // them runs all these jobs again.
    const std::string parts = fmt::format("<defs>{}</defs>", inner("parts"));

    const std::string landscape = parts + inner("landscape");
    plan.Add("landscape", {estate.Dump(), landscape}, [=](Job& job) { MakeLandscape(job, estate, landscape); });
    // An item's job depends on its own JSON and drawing, so a change to another item does not run
    // it again, while the landscape job takes in the whole estate.
    for (const auto& [name, item] : estate["items"].Members()) {
        const std::string drawing = parts + inner("items/" + name);
        plan.Add(name, {item.Dump(), drawing},
                 [name, item, drawing](Job& job) { MakeGrades(job, name, item, drawing); });
    }
}

}  // namespace keeneye::builder

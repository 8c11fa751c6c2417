/*
 * Plans six pictures for each scene and, when a job runs, builds one picture and publishes it.
 * Make reads the scene, arranges it, chooses the alterations and draws the arrangement twice,
 * without and with the replacements. Only a pair that passes ProveFair reaches Publish, which
 * stores the original as background and each difference as a small patch of the changed copy. The
 * picture's variant decides its level, its palette and a flag of the arrangement, while its id
 * seeds the dice.
 */
#include "content_builder/pictures/pictures.h"

#include <algorithm>

#include "content_builder/pictures/contact_sheet.h"
#include "content_builder/pictures/differences.h"

namespace keeneye::builder {
namespace {

using namespace pictures;

constexpr int kPicturesPerScene = 6;
constexpr int kDifficulties = 3;
constexpr int kFewestLibraryObjects = 30;

struct Picture {
    int Number;
    std::string Id;
    std::string SceneName;
    /// Which of its scene's pictures it is, from 0.
    int Variant;
    std::vector<SceneFile> Files;

    // Six variants fall into three levels: 0 and 1 are easy, 2 and 3 medium, 4 and 5 hard.
    Difficulty Level() const { return Difficulty(Variant * kDifficulties / kPicturesPerScene); }
};

std::vector<Difficulty> DifferenceLevels(Difficulty picture) {
    using enum Difficulty;
    if (picture == Easy) return {Easy, Easy, Easy, Medium, Medium};
    if (picture == Medium) return {Easy, Medium, Medium, Medium, Hard};
    return {Medium, Medium, Hard, Hard, Hard};
}

/// A node that covers `area`, as a child of one that covers `parent`.
Json Node(const std::string& name, Box area, Box parent, const Json& component) {
    // The position is the offset between the two centres, with y pointing up. The top right
    // quarter of the whole picture, {540, 0, 540, 570}, ends up at 270 and 285 pixels, or 180 and
    // 190 units.
    const double x = (area.X + Right(area) - parent.X - Right(parent)) / 2.0;
    const double y = (parent.Y + Bottom(parent) - area.Y - Bottom(area)) / 2.0;
    return {{"name", name},
            {"position", {x / kDensity, y / kDensity}},
            {"size", {area.Width / kDensity, area.Height / kDensity}},
            {"components", Json::array({component})}};
}

Json ImageOf(const std::string& sprite) {
    return {{"type", "Image"}, {"sprite", sprite}};
}

void Publish(Job& job, const Picture& picture, const Image& original, const Image& changed,
             const std::vector<Difference>& differences) {
    const Pack pack = Pack::OnDemand(picture.Id);
    const std::string background = picture.Id + "_background";
    job.AddSprite(pack, background, original, kDensity);
    Json root = Node(picture.Id, kWholePicture, kWholePicture, {{"type", "UIPicture"}});
    root["children"].push_back(Node("background", kWholePicture, kWholePicture, ImageOf(background)));

    Json levels = Json::array();
    for (const Difference& difference : differences) {
        // Comes first, so that the size below counts from 1 and gives this level's place in the
        // server's list.
        levels.push_back(difference.Level);
        const std::string name = fmt::format("difference_{}", levels.size()), sprite = picture.Id + "_" + name;
        const Box patch = PatchArea(original, changed, difference);
        job.AddSprite(pack, sprite, changed.Crop(patch), kDensity);
        Json node = Node(name, difference.HitArea, kWholePicture,
                         {{"type", "UIDifference"}, {"id", levels.size()}, {"difficulty", difference.Level}});
        // The patch hangs under the hit area's node, so its position is measured from there, not
        // from the picture.
        node["children"].push_back(Node("image", patch, difference.HitArea, ImageOf(sprite)));
        root["children"].push_back(std::move(node));
    }
    job.AddJson(pack, picture.Id + ".template", root);
    job.Register(ResourceList::Pictures, pack, picture.Id, ResourceType::Template);
    job.AddServerRecord("pictures.json", {{"id", picture.Number},
                                          {"resource_id", picture.Id},
                                          {"scene", picture.SceneName},
                                          {"difficulty", picture.Level()},
                                          {"differences", levels}});
}

void CheckFull(const Arrangement& arrangement, const Catalog& catalog) {
    // Counts items, so an object shown twice counts twice. One with a drawing in the catalog
    // counts only if that drawing refers to the art library.
    const auto fromLibrary = std::ranges::count_if(arrangement.Items(), [&](const Arrangement::Item& item) {
        const auto own = catalog.Drawings.find(item.Shown.What.Object);
        return own == catalog.Drawings.end() || own->second.find("href=\"art:") != std::string::npos;
    });
    if (fromLibrary < kFewestLibraryObjects) {
        Fail("it shows {} objects of the art library, and needs {}", fromLibrary, kFewestLibraryObjects);
    }
}

void Make(Job& job, const Picture& picture) {
    // Each scene starts at a palette of its own, so that the colours do not give the difficulty away.
    const Scene scene = ReadScene(picture.Files, Dice(picture.SceneName).Below(kPicturesPerScene) + picture.Variant);
    Dice dice(picture.Id);
    ObjectPainter painter(job.Art, scene.Objects);
    // The two variants of a level differ in parity, so each level gets one picture with this flag
    // off and one with it on.
    const Arrangement arrangement(scene, picture.Variant % 2 == 1, job.Art, painter, dice);
    CheckFull(arrangement, scene.Objects);

    const auto alterations =
        ChooseAlterations(arrangement, scene.Objects, DifferenceLevels(picture.Level()), painter, dice);
    Arrangement::Replacements replacements;
    std::vector<Difference> differences;
    std::string caption = picture.Id + ":";
    for (const Alteration& alteration : alterations) {
        caption += fmt::format(" {}", NameOf(alteration.What));
        // Keyed by layer, so a layer has room for one replacement.
        replacements[alteration.Layer] = alteration.Replacement;
        differences.push_back(alteration.Result);
    }
    const Image original = arrangement.Draw(kWholePicture), changed = arrangement.Draw(kWholePicture, replacements);
    // Has to come before Publish, so that a picture that fails adds nothing to the job.
    ProveFair(original, changed, differences);
    Publish(job, picture, original, changed, differences);
    if (job.WantsSheets) job.AddToSheet("pictures", caption, SideBySide(original, changed, differences, job.Art));
}

}  // namespace

void PlanPictures(Plan& plan) {
    const auto read = [&](const std::string& path) {
        return SceneFile{plan.Sources.Place(path), plan.Sources.Read(path)};
    };
    std::vector<SceneFile> shared;
    for (const std::string& path : plan.Sources.List("pictures/shared", ".scene")) shared.push_back(read(path));

    int number = 0;
    for (const std::string& path : plan.Sources.List("pictures/scenes", ".scene")) {
        std::vector<SceneFile> files = shared;
        files.push_back(read(path));
        for (int variant = 0; variant < kPicturesPerScene; ++variant) {
            // Numbers run on across scenes, so the third scene begins at 13. A scene added in the
            // middle of the listing moves the numbers of those after it.
            const Picture picture{++number, fmt::format("{}_{}", Stem(path), variant + 1), Stem(path), variant, files};
            // The number ends up in the server record, so it is an input just like the texts.
            std::vector<std::string> inputs{std::to_string(number)};
            for (const SceneFile& file : files) inputs.push_back(file.Text);
            // Captured by value, as the loop's picture is gone when the round ends.
            plan.Add(picture.Id, std::move(inputs), [picture](Job& job) { Make(job, picture); });
        }
    }
}

}  // namespace keeneye::builder

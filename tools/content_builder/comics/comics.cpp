/*
 * Turns the story tables into a database, with a separate entry for each action's bytes, and plans
 * the pictures that the stories need. Reading the stories also collects the characters they show,
 * so the actors can be planned only after the last story. Drawings are planned from their folder,
 * whether or not a story names them. Bad rows and missing drawings stop the work while the plan is
 * being made.
 */
#include "content_builder/comics/comics.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "content_builder/comics/actor.h"
#include "content_builder/comics/story_table.h"
#include "content_builder/figures/cutout.h"
#include "content_builder/figures/wardrobe.h"
#include "content_builder/sprites/sprites.h"
#include "game/comics/format/actions.h"

namespace keeneye::builder {
namespace {

constexpr char kPack[] = "comics", kDatabase[] = "comics_database";

/// The rows that show a character, by the sprite that they need.
using Appearances = std::map<std::string, ComicsRow>;

void PlanDrawings(Plan& plan) {
    // Ends with the closing tag because it takes the place of each drawing's own. Every closing
    // tag in a drawing is replaced, so a drawing must hold just one svg element.
    const std::string shared =
        fmt::format("<defs>{}{}</defs></svg>", InnerSvg(plan.Sources.Read("rooms/furniture.svg")),
                    InnerSvg(plan.Sources.Read("comics/props.svg")));
    for (const std::string& path : plan.Sources.List("comics/drawings", ".svg")) {
        const SpriteSource sprite{Stem(path), plan.Sources.Place(path),
                                  ReplaceAll(plan.Sources.Read(path), "</svg>", shared)};
        // The document already contains the shared furniture and props, so a change to those
        // changes the input of every drawing. The sprite is captured by value because the loop's
        // copy ends with each turn.
        plan.Add(sprite.Id, {sprite.Document}, [sprite](Job& job) {
            sprite.AddTo(job, Pack::Main(kPack));
            job.Register(ResourceList::Comics, Pack::Main(kPack), sprite.Id, ResourceType::Sprite);
        });
    }
}

void PlanActors(Plan& plan, const Appearances& appearances) {
    const Source cast = plan.Sources.ReadJson("comics/cast.json"), rig = plan.Sources.ReadJson("girls/rig.json");
    // One wardrobe serves all the actors; the captured pointers keep it alive after this function
    // returns.
    const auto wardrobe = std::make_shared<const Wardrobe>(plan.Sources);
    for (const auto& [id, row] : appearances) {
        const Actor actor{cast["characters"][row[INDECIES::CHARACTER]], cast["emotions"][row[INDECIES::EMOTION]], rig,
                          wardrobe};
        // The row's ground picks the shot: the foreground gets the close-up, anything else the
        // full figure.
        const bool isCloseUp = ShowObjectAction(row).Ground == GROUND_TYPE::FOREGROUND;
        // The inputs hold this character's look and emotion rather than the whole cast, but the
        // rig and the wardrobe in full, since the picture draws on all four.
        plan.Add(id, {actor.Look.Dump(), actor.Emotion.Dump(), rig.Dump(), wardrobe->Dump()}, [=](Job& job) {
            actor.AddTo(job, Pack::Main(kPack), id, isCloseUp);
            job.Register(ResourceList::Comics, Pack::Main(kPack), id, ResourceType::Sprite);
        });
    }
}

/// Notes the character that an action shows, and fails on a drawing that it names and nothing supplies.
void NotePicture(const ActionBase& action, const SourceFolder& sources, Appearances& appearances) {
    const ComicsRow& row = action.Info();
    std::string drawing;
    if (action.Type() == ACTION_TYPE::SHOW_BACKGROUND) {
        drawing = row.at(INDECIES::BACKGROUND);
        // Drawings have lower-case file names, so the cell "PARK" asks for park.svg. The letter is
        // taken as unsigned because tolower is undefined for negative values.
        std::ranges::transform(drawing, drawing.begin(), [](unsigned char letter) { return std::tolower(letter); });
    } else if (action.Type() == ACTION_TYPE::SHOW_OBJECT || row.at(INDECIES::CHARACTER) != "NONE") {
        const ShowObjectAction shown(row);
        // The first row for a sprite is kept and later ones are ignored, so rows that share a
        // resource id must want the same picture. The row is copied, and may outlive the action.
        if (shown.IsCharacter) return void(appearances.emplace(shown.ResourceID, row));
        drawing = shown.ResourceID;
    } else {
        return;
    }
    const std::string path = "comics/drawings/" + drawing + ".svg";
    if (!sources.Has(path)) Fail("{}: the row {} needs it, and it is missing", sources.Place(path), row[INDECIES::ID]);
}

}  // namespace

void PlanComics(Plan& plan) {
    // Sources without stories are allowed, and add nothing to the plan.
    if (!plan.Sources.Has("comics")) return;
    Appearances appearances;
    Json stories = Json::array();
    std::map<std::string, std::string> streams;
    std::vector<std::string> inputs;
    for (const std::string& path : plan.Sources.List("comics/stories", ".txt")) {
        const ComicsData story = ImportStory(Stem(path), plan.Sources.Read(path), plan.Sources.Place(path));
        Json frames = Json::array();
        for (const FrameData& frame : story.Frames()) {
            Json actions = Json::array();
            for (const SerializedAction& action : frame.SerializedData()) {
                try {
                    // Reading the action back from its bytes puts the very data that will be
                    // packed through the game's own code.
                    NotePicture(*action.Deserialize(), plan.Sources, appearances);
                } catch (const ComicsError& error) {
                    Fail("{}: the row {}.{}: {}", plan.Sources.Place(path), frame.DatabaseID(), action.ID(),
                         error.what());
                }
                const std::string entry = fmt::format("{}.{}.nrbf", frame.DatabaseID(), action.ID());
                // The streams of all stories share one pack, so their names must differ across
                // stories as well. Without this check the map would keep the first stream, and
                // both actions would point to it.
                if (!streams.emplace(entry, action.Data()).second) {
                    Fail("{}: the id {}.{} stands twice", plan.Sources.Place(path), frame.DatabaseID(), action.ID());
                }
                inputs.push_back(action.Data());
                // The database holds only the name of the entry; the bytes go into the pack under
                // that name.
                actions.push_back({{"_id", std::to_string(action.ID())}, {"_data", entry}});
            }
            frames.push_back({{"_databaseID", frame.DatabaseID()}, {"_id", frame.ID()}, {"_serializedData", actions}});
        }
        stories.push_back({{"_databaseID", story.DatabaseID()}, {"_id", Stem(path)}, {"_frames", frames}});
    }

    // Captured by value, so the job owns the streams and the stories it writes.
    plan.Add(kDatabase, inputs, [=](Job& job) {
        const Pack pack = Pack::Main(kPack);
        for (const auto& [entry, stream] : streams) job.Add(pack, entry, stream);
        job.AddJson(pack, std::string(kDatabase) + ".json", {{"Comics", stories}});
        job.Register(ResourceList::Comics, pack, kDatabase, ResourceType::ComicsDatabase);
    });
    PlanDrawings(plan);
    PlanActors(plan, appearances);
}

}  // namespace keeneye::builder

// Content packs: "packs" feeds whole files, and "assets" the JSON inside, which the checksums keep from the former.

#include <filesystem>
#include <set>

#include "engine/assets/template.h"
#include "engine/core/json.h"
#include "engine/skeleton/skeleton.h"
#include "engine/widgets/image.h"
#include "fuzz/targets/harness.h"
#include "fuzz/targets/target.h"
#include "game/comics/format/comics_database.h"
#include "game/data/content.h"
#include "game/frame/asset_bundle_manifest.h"
#include "game/frame/resource_database.h"
#include "game/frame/utilities.h"
#include "game/home/rooms/girl_view.h"
#include "game/home/rooms/room_view.h"
#include "game/tutorial/tutorial_database.h"
#include "support/game_driver.h"
#include "support/test_packs.h"

namespace keeneye::fuzz {
namespace {

using namespace std::string_literals;
using std::filesystem::path;

// Loads and shows content packs, well formed or not, to see what the game makes of them. Both
// targets take their seeds from the built packs through ForEachBuiltEntry and on each run hand a
// Pack to a Stage: one opens it from raw bytes, the other puts it together from JSON lines and the
// built files they name. The Stage loads each entry by its extension, hangs what can be seen on a
// temporary node, plays and paints a few frames, clears up and then reads the errors. The game
// inside a Stage lives as long as its target, so runs share it.
constexpr Seconds kFrame = 100ms;
// Four frames of 100 ms make 0.4 s, in which a figure with a TimeScale of 4 gets through 1.6 s of
// animation.
constexpr int kFramesShown = 4;

/// Calls `visit(entry, bytes)` for every entry of every built pack, in a fixed order.
template <class Visit>
void ForEachBuiltEntry(Visit visit) {
    // The set sorts the paths, because a directory iterator gives files in no particular order.
    // Without it the seeds, and which of two equally small entries is kept, could differ between
    // machines.
    std::set<path> files{ContentFolder() + "/resources.pack"};
    for (const auto& file : std::filesystem::directory_iterator(ContentFolder() + "/packs")) files.insert(file.path());
    for (const path& file : files) {
        const std::shared_ptr<Pack> pack = Pack::Open(ReadFile(file));
        for (const auto& [entry, bytes] : pack->Entries()) visit(entry, bytes);
    }
}

/// A loaded game with nothing on its screen, which loads and shows all that a pack holds.
class Stage {
public:
    Stage() { Isolate(_game); }

    /// True when the pack holds something that could be used.
    bool Use(std::shared_ptr<Pack> pack) {
        Node& floor = Engine::Current().Root().AddChild("floor", Stretch());
        bool used = false;
        // With |= each entry is loaded even after an earlier one has succeeded, where a || would
        // stop at the first.
        for (const auto& [entry, bytes] : pack->Entries()) used |= Use(*pack, entry, floor);
        for (int frame = 0; used && frame < kFramesShown; ++frame) {
            Play(_game.platform, 1, kFrame);
            PaintAndCheck();
        }
        floor.Destroy();
        // The errors are read only after a frame without the nodes, so that those from loading,
        // playing and clearing up are all among them.
        Play(_game.platform, 1, kFrame);
        // Errors that start otherwise are taken off the list and dropped, so a mere complaint
        // about damaged content does not fail the run.
        for (const std::string& error : TakeErrors(_game.platform)) Require(!error.starts_with("Unhandled"), error);
        return used;
    }

private:
    static bool Use(Pack& pack, const path& entry, Node& floor) {
        // An entry "rooms/hall.template" gives the name "rooms/hall" and the kind ".template". The
        // path is copied first, since replace_extension changes the one it is called on.
        const std::string name = path(entry).replace_extension(), kind = entry.extension();
        if (kind == ".template") return Show(pack.Load<Template>(name), floor);
        if (kind == ".skeleton") return Show(pack.Load<SkeletonData>(name), floor);
        if (kind == ".atlas") return pack.Load<SpriteAtlas>(name) != nullptr;
        if (kind == ".material") return pack.Load<Material>(name) != nullptr;
        if (kind == ".ogg") return pack.Load<AudioClip>(name) != nullptr;
        // Has to come before the test for ".json", which this entry would pass as well and then be
        // read as databases.
        if (entry == "assetbundlemanifest.json") return pack.Load<AssetBundleManifest>(name) != nullptr;
        // One file is read as three kinds of database. The && stops at the first that gives
        // nothing, so the entry counts only when all three load.
        if (kind == ".json")
            return pack.Load<ResourceDatabase>(name) && pack.Load<TutorialDatabase>(name) &&
                   pack.Load<ComicsDatabase>(name);
        // Only a picture called "shown", the name that PacksTarget gives, is loaded for its own
        // sake. Any other counts as nothing here and matters only through the entries that refer
        // to it.
        if (kind == ".webp" && name == "shown") return Show(pack.Load<Sprite>(name), floor);
        return false;
    }

    static bool Show(const SpritePtr& sprite, Node& floor) {
        if (sprite) floor.Add<Image>("sprite", Stretch(), {}, sprite);
        return sprite != nullptr;
    }

    static bool Show(const std::shared_ptr<const Template>& source, Node& floor) {
        const Ref<Node> copy = source ? source->Instantiate(floor) : nullptr;
        if (!copy) return false;
        const Content& content = Entry::Content();
        // These views need game data that a template does not carry, so the first room and girl of
        // the real content are lent to them. Both lists must have at least one item.
        if (auto* room = copy->Get<RoomView>()) room->Initialize(content.Rooms.front());
        if (auto* girl = copy->Get<GirlView>()) girl->Initialize(content.Girls.front().Id, content.Girls.front());
        return true;
    }

    /// One figure for each animation, dressed in the skins by turns.
    static bool Show(const std::shared_ptr<const SkeletonData>& data, Node& floor) {
        if (!data) return false;
        auto skin = data->Skins.begin();
        for (const auto& [name, animation] : data->Animations) {
            auto& figure = floor.Add<Skeleton>(name, {}, {}, data);
            // The step comes before the use: with skins A and B and three animations, the figures
            // wear B, A and B.
            if (++skin == data->Skins.end()) skin = data->Skins.begin();
            figure.SetSkin(skin->first);
            figure.TimeScale = 4;  // To reach the ends within the few frames.
            // Track 0 plays the animation once and then passes to the first one, which tries the
            // change between them, while track 1 loops the same animation over it.
            figure.SetAnimation(0, name, false);
            figure.AddAnimation(0, data->Animations.begin()->first, true);
            figure.SetAnimation(1, name, true);
        }
        return true;
    }

    GameDriver _game;
};

/// An input is the file of a pack, or else of a picture or a sound inside one.
class PacksTarget final : public Target {
public:
    PacksTarget() {
        std::map<path, std::string> smallest;  // By extension.
        ForEachBuiltEntry([&](const path& entry, const std::string& bytes) {
            std::string& kept = smallest[entry.extension()];
            // Of entries with 900, 400 and 400 bytes the first with 400 stays, since an equal size
            // does not replace it.
            if (kept.empty() || bytes.size() < kept.size()) kept = bytes;
        });
        // The bare picture and sound are no packs and so take the second way through Run. The
        // small pack joins a picture and a sprite entry under the name "shown", so that Use
        // displays them together.
        _seeds = {smallest[".webp"], smallest[".ogg"], BlankPicture(3, 5), ReadFile(ContentFolder() + "/packs/effects"),
                  ZipPack("small", {{"shown.webp", smallest[".webp"]}, {"shown.sprite", smallest[".sprite"]}})};
    }

    std::vector<std::string> Seeds() override { return _seeds; }

    std::vector<std::string> Words() const override {
        // Words with a zero byte need the s suffix. As a plain literal "\x08\0" would become a
        // string of one byte, and "\0\0\0\0" an empty one.
        return {"PK\3\4",    "PK\1\2",           "PK\5\6",           "PK\6\6",      "PK\6\7",  "PK\7\x08", "\xFF\xFF",
                "\0\0\0\0"s, "\xFF\xFF\xFF\xFF", "\xFF\xFF\xFF\x7F", "\1\0\x10\0"s, "\x08\0"s, "VP8 ",     "VP8X",
                "OggS"};
    }

    bool Run(std::string_view input) override {
        try {
            return _stage.Use(Pack::Open(input));
        } catch (const AssetError&) {
            // What does not open as a pack is tried as a picture and as a sound at once, and is
            // accepted if either loads.
            const std::string file(input);
            return _stage.Use(std::make_shared<Pack>("bare", Pack::Files{{"shown.webp", file}, {"heard.ogg", file}}));
        }
    }

private:
    Stage _stage;
    std::vector<std::string> _seeds;
};

/// An input is a pack's JSON entries, one to a `Line`. The built files that they name are added.
class AssetsTarget final : public Target {
public:
    AssetsTarget() {
        ForEachBuiltEntry([&](const std::string& entry, const std::string& bytes) {
            if (entry.ends_with(".webp")) {
                // The name is enough, as Run puts a blank picture in the place of the real one.
                _pictures.insert(entry);
            } else if (entry.ends_with(".ogg") || entry.ends_with(".nrbf")) {
                _binaries[entry] = bytes;
            } else if (Json::accept(bytes) && !entry.ends_with(".sprite")) {
                // Parsed and written anew, each source has the one form that json::Write gives it,
                // whatever the layout of the built file.
                _sources[entry] = json::Write(json::Parse(bytes));
            }
        });
    }

    std::vector<std::string> Seeds() override {
        // What the built content has no example of.
        const std::string picture = path(*_pictures.begin()).replace_extension();
        // The entries depend on each other: the template names the material "glow" and the picture
        // that the sprite entry describes. Run finds the picture's name between quotes and adds a
        // blank one.
        std::vector<std::string> seeds{WriteLines({
            {picture + ".sprite", R"({"density":2,"border":[2,2,2,2]})"},
            {"glow.material", R"({"tint":"#FF000080","additive":true})"},
            {"all.template",
             R"({"position":[1,1],"size":[90,90],"pivot":[0,1],"anchors":[0,0,1,1],"scale":[1,1],"rotation":5,)"
             R"("components":[{"type":"Image","material":"glow","sprite":")" +
                 picture +
                 R"("}],"children":[)"
                 R"({"size":[9,9],"scale":[2,2],"components":[{"type":"Particles","rate":20,"bursts":[[0,3]],"duration":0.2,)"
                 R"("loop":true,"shape":"edge","radius":4,"worldSpace":true,"lifetime":[0.2,1],"size":9,"speed":[1,50],)"
                 R"("spin":9,"gravity":[0,-9],"drag":1,"colorOverLife":["#FFFFFF","#FF000000"],"sizeOverLife":[1,0]}]}]})"},
        })};
        std::set<std::string> kinds;
        for (const auto& [entry, source] : _sources) {
            // Of those that differ only in their names and numbers, such as the girls, one is enough.
            if (!kinds.insert(KindOf(entry, source)).second || entry.ends_with(".skeleton")) continue;
            std::vector<Line> lines{{entry, source}};
            // Splitting at the quotes finds names without walking the JSON: {"data":"ann"} gives
            // {, data, :, ann and }. The pieces that are no names simply match no entry.
            const std::vector<std::string> pieces = StringUtil::Split(source, '"');
            // The set drops repeats, so a skeleton that a template names twice is added once.
            // Skeletons have no seeds of their own and come in only this way.
            for (const std::string& name : std::set(pieces.begin(), pieces.end())) {
                const auto skeleton = _sources.find(name + ".skeleton");
                if (skeleton != _sources.end() && entry.ends_with(".template"))
                    lines.push_back({skeleton->first, skeleton->second});
            }
            seeds.push_back(WriteLines(lines));
        }
        return seeds;
    }

    std::vector<std::string> Words() const override {
        return {"Image",    "Particles", "Skeleton", "AudioSource", "RoomView", "GirlView", "GiftView", "UIPicture",
                "children", "active",    "size",     "scale",       "rotation", "position", "anchors",  "pivot",
                "loop",     "duration",  "linear",   "events",      "parent",   "default",  "disc",     "#00000000"};
    }

    bool Run(std::string_view input) override {
        // Small pictures, since decoding is not what is tested here. A sheet has to hold its sprites, and is not drawn.
        constexpr int kSide = 16, kSheetSide = 4096;
        Pack::Files files;
        for (const auto& [entry, source] : ReadLines(input)) {
            files[entry] = source;
            const int side = entry.ends_with(".atlas") ? kSheetSide : kSide;
            for (const std::string& name : StringUtil::Split(source, '"')) {
                if (_pictures.contains(name + ".webp")) files[name + ".webp"] = BlankPicture(side, side);
                for (const std::string& named : {name, name + ".ogg"}) {
                    // A sound may be named with or without its extension, other binary files only
                    // in full. Insert leaves an entry alone that the input has already supplied
                    // under that name.
                    if (const auto file = _binaries.find(named); file != _binaries.end()) files.insert(*file);
                }
            }
        }
        return _stage.Use(std::make_shared<Pack>("fuzzed", std::move(files)));
    }

private:
    static std::string KindOf(std::string entry, const std::string& source) {
        if (source.find("UIPicture") != source.npos) return "picture";
        // "girl_3.template" and "girl_12.template" both become "girl_.template" and so count as
        // one kind. The parameter is unsigned because isdigit is undefined for negative
        // characters.
        std::erase_if(entry, [](unsigned char character) { return std::isdigit(character); });
        return entry;
    }

    Stage _stage;
    std::set<std::string> _pictures;
    // Filled by the constructor and only read afterwards. Run copies what it needs into its own
    // map, so no input can change the files that the next one gets.
    Pack::Files _binaries, _sources;
};

}  // namespace

std::unique_ptr<Target> MakePacksTarget() {
    return std::make_unique<PacksTarget>();
}

std::unique_ptr<Target> MakeAssetsTarget() {
    return std::make_unique<AssetsTarget>();
}

}  // namespace keeneye::fuzz

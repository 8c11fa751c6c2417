/*
 * Starts the game on a resource pack put together for one test. Start merges the built-in
 * resources, the test's files and its database entries, writes the result to a folder on disk and
 * builds the game from that. The constructor has already swapped the audio and set a rule that
 * holds network replies, so a game started later meets both.
 */
#include "support/offline_game.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/core/json.h"
#include "support/fake_audio.h"
#include "support/test_http.h"
#include "support/test_packs.h"

namespace keeneye {
namespace {

using namespace platform;

class WrittenLengths final : public Audio {
public:
    explicit WrittenLengths(Audio& recorder) : _recorder(recorder) {}

    std::shared_ptr<SoundData> Load(std::string file) override {
        auto sound = std::make_shared<FakeAudio::Sound>();
        // The text itself is the length: "1.5" gives 1.5 seconds, and text that does not begin
        // with a number gives 0, since atof reports no error. It has to be read before the next
        // line moves it away.
        sound->length = Seconds(std::atof(file.c_str()));
        sound->file = std::move(file);
        return sound;
    }
    std::unique_ptr<Voice> CreateVoice() override { return _recorder.CreateVoice(); }

private:
    Audio& _recorder;
};

}  // namespace

OfflineGame::OfflineGame() : _audio(std::make_unique<WrittenLengths>(platform.audio)) {
    _settings.configUrl = "http://config.test";
    // Matches any URL with a scheme. A rule added later is tried first, so a test can still answer
    // chosen requests.
    platform.http.Intercept("://", {.kind = Reply::Kind::Canned, .held = true});
}

OfflineGame::~OfflineGame() = default;

void OfflineGame::Start(Pack::Files files, std::string_view database) {
    std::ostringstream builtIn;
    builtIn << std::ifstream(ContentFolder() + "/resources.pack").rdbuf();
    Json lists = json::Parse(*Pack::Open(builtIn.view())->File("MainResourceDatabase.json"));
    json::ForEachMember(json::Parse(database), [&](const std::string& list, const Json& entries) {
        for (const Json& entry : entries) lists[list].push_back(entry);
    });
    // Replaces a file of this name among the test's own, so extra entries have to come through
    // `database`.
    files["MainResourceDatabase.json"] = json::Write(lists);

    // The process number keeps tests that run side by side out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("keeneye-resources-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the pack is flushed and closed before the game is built.
    std::ofstream(folder / "resources.pack") << ZipPack("resources", files, builtIn.str());

    const Platform& on = platform.platform;
    // The old game is destroyed before the new one is built, so the two never share the platform.
    _game.reset();
    _game.emplace(Platform{on.clock, on.console, on.window, on.graphics, *_audio, on.http, on.preferences, on.packCache,
                           on.keptReports},
                  platform.services, _settings, GameOptions{folder, 1});
    std::filesystem::remove_all(folder);
}

}  // namespace keeneye

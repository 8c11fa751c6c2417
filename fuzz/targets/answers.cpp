// What servers tell the game: it goes through start-up on those answers, and then shows what they said.

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/json.h"
#include "fuzz/targets/harness.h"
#include "fuzz/targets/target.h"
#include "game/data/content.h"
#include "game/frame/game_initial_loader.h"
#include "game/server/responses.h"
#include "game/server/server_manager.h"
#include "game/ui/buttons.h"
#include "support/game_driver.h"
#include "support/test_http.h"

namespace keeneye::fuzz {
namespace {

using platform::HttpRequest;
using platform::Reply;

/// Long frames, because most of the time goes on waiting.
constexpr Seconds kFrame = 250ms;
constexpr Seconds kPatience = 90s;
constexpr int kFramesAfterTap = 6;
constexpr int kFramesToSettle = 20;
constexpr int kMostTaps = 4;

constexpr const char* kSuccess = R"({"status":0})";

/// The last part of an address, such as "profile".
std::string NameOf(std::string url) {
    if (url.ends_with('/')) url.pop_back();
    return url.substr(url.rfind('/') + 1);
}

GameSetup Veteran() {
    return PlayerAtLevel(6).NotLaunched().With([](backend::Player& player) {
        player.games_played = 30;
        player.stars = player.coins = 500;
        player.last_season = {.place = 2, .score = 90, .seen = true, .rivals = {{"Ann", "icon_element_2", 1, 9, 4}}};
    });
}

/// An input has a `Line` for each answer, named for the end of its address and used once; after those, the real
/// server's are repeated. "tap quests" taps that button once loading is over.
class AnswersTarget final : public Target {
public:
    AnswersTarget() {
        _game.platform.http.Intercept("://", [this](const HttpRequest& request) { return Answer(request); });
        _game.Launch();
        _game.FinishLoading();
        _content = json::As<ContentResponse>(json::Parse(_recorded.at("content"))).content.value();
        _profile = json::As<BaseResponse>(json::Parse(_recorded.at("profile"))).profile.value();
        MakeSeeds();
        KeepAssetsLoaded();
        // Reading these for every input would take most of the time.
        _recorded["content"] = R"({"status":0,"content":{}})";
        _recorded["localization"] = "";
        TakeErrors(_game.platform);
    }

    std::vector<std::string> Seeds() override { return _seeds; }

    std::vector<std::string> Words() const override {
        return {"0", "1", "-1", "2147483647", "{0}", "<br>", "../x", "icon_element_0", "room_2", "girl_2", "status"};
    }

    bool Run(std::string_view input) override {
        _lines = ReadLines(input);
        // Only a loaded game starts over, and the last input may have stopped half way.
        Entry::Loader().StopAllRoutines();
        Entry::Loader().IsLoadingComplete = true;
        Entry::ReInit();
        // An answer may leave things out, which then stay as they were: they must not be those of an earlier input.
        Entry::Content().ParseServerContentData(&_content);
        Entry::Content().ParseServerProfileData(&_profile);
        WaitForAWayOn();

        const bool loaded = Entry::IsGameLoaded();
        if (loaded) {
            if (std::ranges::count(_lines, "profile", &Line::Name) > 0) Entry::Server().GetProfile({}, [] {});
            for (int taps = 0; taps < kMostTaps && Tap(); ++taps) WaitForAWayOn();
            Play(_game.platform, kFramesAfterTap, kFrame);
            PaintAndCheck();
            while (_game.Shows("placeholder_ad")) Play(_game.platform, 1, kFrame);  // It would outlast the next start.
        } else {
            // Requests still under way would break into the next start, and that one's into the one after.
            Play(_game.platform, kFramesToSettle, kFrame);
        }
        TakeErrors(_game.platform);
        return loaded;
    }

private:
    void MakeSeeds() {
        const Json content = json::Parse(_recorded.at("content"))["content"];
        const Line profile{"profile", _recorded.at("profile")};
        _seeds = {WriteLines({profile, profile}),
                  WriteLines({{"main_config.json", _recorded.at("main_config.json")},
                              {"version", _recorded.at("version")},
                              {"firebase", R"({"status":0,"access_token":"a","content_version":1,"user_id":1})"}})};
        // Half a surrogate pair, alone or the wrong way round, as a name of a rival and of the player.
        const Line halves{"start_match",
                          R"({"status":0,"rivals":[{"nickname":"\ud800x"},{"nickname":"\udc00\ud800"}]})"};
        _seeds.push_back(WriteLines({profile, halves, {"tap", "play"}}));
        _seeds.push_back(WriteLines({{"profile", R"({"status":0,"profile":{"nickname":"a\udfff"}})"}, profile}));
        json::ForEachMember(content, [&](const std::string& section, const Json& value) {
            _seeds.push_back("content " + json::Write({{"status", 0}, {"content", {{section, value}}}}));
        });
        WaitForAWayOn();
        for (const UIButtonBase* button : _game.At("Main").GetAllInChildren<UIButtonBase>()) {
            if (_game.CanTap(button->Root())) _seeds.push_back(WriteLines({profile, {"tap", button->Root().Name}}));
        }
    }

    std::optional<std::string> Take(std::string_view name) {
        const auto line = std::ranges::find(_lines, name, &Line::Name);
        if (line == _lines.end()) return std::nullopt;
        std::string body = std::move(line->Body);
        _lines.erase(line);
        return body;
    }

    Reply Answer(const HttpRequest& request) {
        const std::string name = NameOf(request.url);
        if (const auto body = Take(name)) return Reply::With(200, *body);
        if (const auto recorded = _recorded.find(name); recorded != _recorded.end()) {
            return Reply::With(200, recorded->second);
        }
        if (_seeds.empty()) return Reply::Edited([this, name](const auto& answer) { _recorded[name] = answer.body; });
        if (request.method == HttpRequest::Method::Post) return Reply::With(200, kSuccess);
        const std::string pack = ContentFolder() + "/packs/" + name;
        return std::filesystem::is_regular_file(pack) ? Reply::With(200, ReadFile(pack)) : Reply::With(404);
    }

    /// False when the input asks for no more taps.
    bool Tap() {
        const std::optional<std::string> name = Take("tap");
        if (name && _game.CanTap(*name)) _game.Tap(*name);
        if (name) Play(_game.platform, kFramesAfterTap, kFrame);
        return name.has_value();
    }

    void WaitForAWayOn() {
        const auto canTap = [&](const UIButtonBase* button) {
            return button->IsActiveAndEnabled() && _game.CanTap(button->Root());
        };
        for (Seconds waited{0}; waited < kPatience; waited += kFrame) {
            Play(_game.platform, 1, kFrame);
            if (std::ranges::any_of(Engine::Current().Root().GetAllInChildren<UIButtonBase>(), canTap)) return;
        }
        std::string finding = "The player is left with nothing to tap";
        for (const std::string& error : TakeErrors(_game.platform)) finding += "\n" + error;
        Require(false, finding);
    }

    std::map<std::string, std::string> _recorded;
    std::vector<Line> _lines;
    std::vector<std::string> _seeds;
    ServerContent _content;
    ServerProfile _profile;
    GameDriver _game{Veteran()};
};

}  // namespace

std::unique_ptr<Target> MakeAnswersTarget() {
    return std::make_unique<AnswersTarget>();
}

}  // namespace keeneye::fuzz

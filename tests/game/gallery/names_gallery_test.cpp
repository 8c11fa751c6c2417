#include <cstdlib>
#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "game/data/content.h"
#include "game/data/dynamic_data.h"
#include "game/gallery/gallery.h"
#include "game/match/match_popups.h"
#include "game/match/players.h"
#include "game/match/state/level_state.h"
#include "game/ui/shown_nickname.h"
#include "game/ui/sorting_orders.h"
#include "game/ui/ui_popup_manager.h"
#include "support/match_player.h"
#include "support/scene_driver.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using enum UIpopupType;

/// What other players may call themselves: far too long, in scripts that run the other way, are shaped or are drawn
/// from other typefaces, in emoji sequences, with controls that would turn them, blank, and broken.
std::vector<std::string> OddNames() {
    std::string endless;
    while (endless.size() < 332) endless += "Wolfgang";
    endless.resize(332);
    return {endless,
            "प्रियंका",
            "ผู้ยิ่งใหญ่",
            "👩‍👩‍👧‍👦",
            "👍🏽",
            "🇺🇦",
            "\u202Eevil",
            "",
            "   ",
            "שירה לוי",
            "ليلى حسن",
            "Mia 🦊🌸",
            "Dan (דן) 7",
            "王小明",
            "김민준 さくら",
            "بلا اسم طويل جدا جدا جدا",
            "Ada שלום ليلى प्रियंका 王小明",
            "🦊\u200D🌸",
            "a\xED\xA0\x80z",
            "\u200D",
            "Zoe\u0308\u0301\u0323"};
}

/// Draws each name of one script as an outside shaper does in the typeface that the game falls back on for it, to
/// build/shots/names_reference, to be held beside the cards. Only where that shaper is installed.
void DrawReferences() {
    if (std::system("command -v hb-view >/dev/null 2>&1") != 0) return;
    const std::string noto = "/usr/share/fonts/truetype/noto/";
    const std::pair<const char*, std::string> references[] = {
        {"प्रियंका", noto + "NotoSansDevanagari-Bold.ttf"},
        {"ผู้ยิ่งใหญ่", noto + "NotoSansThai-Bold.ttf"},
        {"שירה לוי", noto + "NotoSansHebrew-Bold.ttf"},
        {"ليلى حسن", noto + "NotoSansArabic-Bold.ttf"},
        {"بلا اسم طويل جدا جدا جدا", noto + "NotoSansArabic-Bold.ttf"},
        {"王小明", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
        {"김민준 さくら", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
    };
    const std::filesystem::path folder = std::filesystem::path(ShotsFolder()) / "names_reference";
    std::filesystem::create_directories(folder);
    for (int i = 0; const auto& [name, font] : references) {
        const std::string command = "hb-view --font-size=64 --output-format=png --output-file='" +
                                    (folder / (std::to_string(i++) + ".png")).string() + "' '" + font + "' '" + name +
                                    "' >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << name;
    }
}

/// Gives every rival that the server sends one of the odd names, from the one at `first` on.
void RenameRivals(GameDriver& game, std::size_t first = 0) {
    game.platform.http.Intercept(
        "/api/", platform::Reply::Edited([first](platform::HttpResponse& answer) {
            const std::vector<std::string> names = OddNames();
            std::function<void(nlohmann::json&)> rename = [&](nlohmann::json& value) {
                if (!value.is_structured()) return;
                if (value.is_object() && value.contains("rivals") && value["rivals"].is_array()) {
                    for (std::size_t i = 0; i < value["rivals"].size(); ++i)
                        value["rivals"][i]["nickname"] = names[(first + i) % names.size()];
                }
                for (auto& member : value) rename(member);
            };
            auto body = nlohmann::json::parse(answer.body, nullptr, false);
            if (body.is_discarded()) return;
            rename(body);
            // What is no UTF-8 goes as the replacement character, as a server would send it.
            answer.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }));
}

void ShowPopup(GameDriver& game, const std::string& name, UIpopupType type, const std::any& record, Seconds settle) {
    Entry::Popups().ShowPopup(type, record, 1, nullptr, nullptr, 0s, sorting::kIntroPopups);
    game.Advance(settle);
    game.Screenshot(name);
    ExhibitInOtherWindows(game, name);
    Entry::Popups().HideAll();
    game.Step();
}

TEST(Gallery, NamesOfAnyLengthAndScriptStayOnTheirCardsInAMatch) {
    DrawReferences();
    const std::vector<std::string> names = OddNames();
    GameDriver game{PlayerAtLevel(3).WithRules(kSlowBots)};
    const LevelPtr level = Entry::Content().Profile.CurrentLevel();
    // Every name comes on every card, seven at a time, as the game takes them in from the server.
    for (std::size_t first = 0; first < names.size(); first += kBracketPlaces - 1) {
        std::vector<UserData> rivals;
        MakeUpRivals(rivals, kBracketPlaces - 1);
        for (std::size_t i = 0; i < rivals.size(); ++i)
            rivals[i].Nickname = ShownRivalNickname(names[(first + i) % names.size()]);
        auto& entrants = Entry::DynamicData().PastWinners[0] = {{0, PlayerCard()}};
        for (int slot = 1; const UserData& rival : rivals) entrants[slot++] = rival;

        const std::string part = "_" + std::to_string(first / (kBracketPlaces - 1));
        ShowPopup(game, "names_duel" + part, DUEL_POPUP, UIDuelPopupData{level, rivals[0]}, 1.4s);
        ShowPopup(game, "names_dropout" + part, DROPOUT_POPUP, UIDropoutPopupData{level, rivals[1], rivals[2]}, 1.4s);
        Entry::Popups().ShowPopup(FIND_OPPONENTS_POPUP, FindOpponentData{LevelType::Tournament, rivals[3]}, 1);
        game.WaitFor("FindOpponents/nickname");
        game.Advance(1s);
        game.Screenshot("names_opponent" + part);
        ExhibitInOtherWindows(game, "names_opponent" + part);
        Entry::Popups().HideAll();
        ShowPopup(game, "names_bracket" + part, CHAMPIONSHIP, UIChampionshipPopupData{level, 1}, 3.8s);
    }

    // The score rows of a duel show one rival: one whose name would turn, blank, or all spaces.
    RenameRivals(game, 6);
    MatchPlayer player{game};
    player.StartMatch();
    game.Advance(1s);
    game.Screenshot("names_match");
    ExhibitInOtherWindows(game, "names_match");
    player.FinishRound();
    game.WaitFor("RoundResult", 60s);
    game.Advance(1.6s);
    game.Screenshot("names_round_result");
}

TEST(Gallery, NamesOfAnyLengthAndScriptStayOnTheirCardsInTheLeague) {
    GameDriver game{PlayerAtLevel(24).With([](backend::Player& player) {
        player.games_played = 30;
        player.season.league_id = 2;
    })};
    RenameRivals(game);
    game.Restart();
    game.TapWhenReady("Main/league");
    game.Advance(1s);
    game.Screenshot("names_league");
}

}  // namespace
}  // namespace keeneye

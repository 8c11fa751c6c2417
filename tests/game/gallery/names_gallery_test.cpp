#include <functional>

#include <nlohmann/json.hpp>

#include "game/data/content.h"
#include "game/data/dynamic_data.h"
#include "game/gallery/gallery.h"
#include "game/match/match_popups.h"
#include "game/match/players.h"
#include "game/match/state/level_state.h"
#include "game/ui/sorting_orders.h"
#include "game/ui/ui_popup_manager.h"
#include "support/match_player.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using enum UIpopupType;

/// What other players may call themselves: far too long, in scripts that run the other way or are drawn from other
/// typefaces, and in emoji.
std::vector<std::string> OddNames() {
    std::string endless;
    while (endless.size() < 332) endless += "Wolfgang";
    endless.resize(332);
    return {endless,
            "שירה לוי",
            "ليلى حسن",
            "Mia 🦊🌸",
            "Dan (דן) 7",
            "王小明",
            "김민준 さくら",
            "بلا اسم طويل جدا جدا جدا",
            "👩‍👩‍👧‍👦"};
}

/// Gives every rival that the server sends one of the odd names.
void RenameRivals(GameDriver& game) {
    game.platform.http.Intercept(
        "/api/", platform::Reply::Edited([](platform::HttpResponse& answer) {
            const std::vector<std::string> names = OddNames();
            std::function<void(nlohmann::json&)> rename = [&](nlohmann::json& value) {
                if (!value.is_structured()) return;
                if (value.is_object() && value.contains("rivals") && value["rivals"].is_array()) {
                    for (std::size_t i = 0; i < value["rivals"].size(); ++i)
                        value["rivals"][i]["nickname"] = names[i % names.size()];
                }
                for (auto& member : value) rename(member);
            };
            auto body = nlohmann::json::parse(answer.body, nullptr, false);
            if (body.is_discarded()) return;
            rename(body);
            answer.body = body.dump();
        }));
}

void ShowPopup(GameDriver& game, const std::string& name, UIpopupType type, const std::any& record, Seconds settle) {
    Entry::Popups().ShowPopup(type, record, 1, nullptr, nullptr, 0s, sorting::kIntroPopups);
    game.Advance(settle);
    game.Screenshot(name);
    Entry::Popups().HideAll();
    game.Step();
}

TEST(Gallery, NamesOfAnyLengthAndScriptStayOnTheirCardsInAMatch) {
    const std::vector<std::string> names = OddNames();
    GameDriver game{PlayerAtLevel(3).WithRules(kSlowBots)};
    std::vector<UserData> rivals;
    MakeUpRivals(rivals, kBracketPlaces - 1);
    for (std::size_t i = 0; i < rivals.size(); ++i) rivals[i].Nickname = names[i % names.size()];
    const LevelPtr level = Entry::Content().Profile.CurrentLevel();
    auto& entrants = Entry::DynamicData().PastWinners[0] = {{0, PlayerCard()}};
    for (int slot = 1; const UserData& rival : rivals) entrants[slot++] = rival;

    ShowPopup(game, "names_duel", DUEL_POPUP, UIDuelPopupData{level, rivals[0]}, 1.4s);
    ShowPopup(game, "names_dropout", DROPOUT_POPUP, UIDropoutPopupData{level, rivals[1], rivals[2]}, 1.4s);
    Entry::Popups().ShowPopup(FIND_OPPONENTS_POPUP, FindOpponentData{LevelType::Tournament, rivals[3]}, 1);
    game.WaitFor("FindOpponents/nickname");
    game.Advance(1s);
    game.Screenshot("names_opponent");
    Entry::Popups().HideAll();
    ShowPopup(game, "names_bracket", CHAMPIONSHIP, UIChampionshipPopupData{level, 1}, 3.8s);

    RenameRivals(game);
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

// What the player sees of an answer that is damaged, cannot be read or does not come.

#include <functional>

#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "game/data/content.h"
#include "game/frame/localization_manager.h"
#include "game/server/server_manager.h"
#include "support/fake_services.h"
#include "support/game_driver.h"
#include "support/match_player.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using platform::Reply;

/// The real server's answer to the start of a match, with the rivals' fields changed. A text such as `"\ud800"` goes
/// in as it stands, as no writer of JSON would put it.
Reply WithRivals(std::vector<std::pair<std::string, std::string>> fields) {
    // The pair at index i changes one field of rival i. The fields are moved into the lambda,
    // because the reply is edited later, when the request comes.
    return Reply::Edited([fields = std::move(fields)](platform::HttpResponse& answer) {
        Json body = json::Parse(answer.body);
        // Puts in a placeholder that can be written as JSON, and swaps it for the raw text
        // afterwards. For `{"nickname", "5"}` the body first holds "@0" in quotes, and then a bare
        // 5, which is a number where a name belongs.
        for (std::size_t i = 0; i < fields.size(); ++i) body["rivals"][i][fields[i].first] = "@" + std::to_string(i);
        answer.body = json::Write(body);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string mark = "\"@" + std::to_string(i) + "\"";
            // The quotes are part of the mark, so they go with it, and a text that needs quotes
            // has to bring its own.
            answer.body.replace(answer.body.find(mark), mark.size(), fields[i].second);
        }
    });
}

// The unpaired half becomes U+FFFD and the x after it is kept. Of the whole name only the part
// before the space is shown, both in the opening and in the rival's row.
TEST(Answers, ANameWithHalfASurrogatePairShowsAReplacementAndThePlayGoesOn) {
    GameDriver game{PlayerAtLevel(2).WithRules(kSlowBots)};
    game.platform.http.Intercept("/api/start_match/", WithRivals({{"nickname", R"("\ud800x Smith")"}}), 1);
    MatchPlayer player{game};
    game.TapWhenReady("Main/play");
    game.WaitFor("Duel/opponent/nickname");
    EXPECT_EQ(game.TextOf("Duel/opponent/nickname"), "\uFFFDx");
    game.Advance(1s);
    game.Screenshot("duel_lone_surrogate");
    player.WaitForPictures();
    EXPECT_EQ(game.TextOf("row_1/nickname"), "\uFFFDx");
}

// Each rival has a different damaged field. The first falls back to the localized default name,
// the second keeps its real name, and the match still begins.
TEST(Answers, ARivalsFieldThatCannotBeReadCostsOnlyItself) {
    GameDriver game{PlayerAtLevel(3).WithRules(kSlowBots)};
    // A dropout: two rivals, the first without a name that can be read, the second without a list of results.
    game.platform.http.Intercept("/api/start_match/", WithRivals({{"nickname", "5"}, {"latest_matches", R"({"a":1})"}}),
                                 1);
    MatchPlayer player{game};
    game.TapWhenReady("Main/play");
    game.WaitFor("Dropout/opponent2/nickname");
    EXPECT_EQ(game.TextOf("Dropout/opponent1/nickname"), Entry::Locale().Get("nickname"));
    EXPECT_FALSE(game.TextOf("Dropout/opponent2/nickname").empty());
    player.WaitForPictures();
}

// Every failure has its own message, compared by localization key. The interceptions are used up
// by one request, so that the second play in the same game meets the real server.
TEST(Answers, AFailedPlayIsNamedForWhatWentWrongAndTheNextPlayWorks) {
    struct Case {
        const char* what;
        std::function<void(GameDriver&)> fail;
        const char* words;
    };
    const Case cases[] = {
        {"an answer cut short",
         [](GameDriver& game) {
             game.AllowError("Json parsing error");
             game.platform.http.Intercept("/api/start_match/",
                                          Reply::Edited([](auto& answer) { answer.body.pop_back(); }), 1);
         },
         "server_answer_unreadable"},
        {"a refusal",
         [](GameDriver& game) {
             // A refusal is a proper HTTP 200 whose body carries a status of 1, so it must not be
             // reported as a network failure.
             game.platform.http.Intercept("/api/start_match/", Reply::With(200, R"({"status": 1})"), 1);
         },
         "server_refused"},
        {"no network", [](GameDriver& game) { game.platform.device.reachable = false; }, "check_internet_connection"},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.what);
        GameDriver game;
        failure.fail(game);
        game.TapWhenReady("Main/play");
        game.WaitFor("Inform/message");
        EXPECT_EQ(game.TextOf("Inform/message"), Entry::Locale().Get(failure.words));
        game.TapWhenReady("Inform/confirm");
        // Matters only for the case without a network; for the others the device was reachable all
        // along.
        game.platform.device.reachable = true;
        MatchPlayer{game}.StartMatch();
    }
}

TEST(Answers, OneLostAfterTheServerActedSaysSoAndTheGameChecks) {
    GameDriver game;
    game.AllowError("/api/start_match/");
    // The server starts the match, but its answer never arrives.
    game.platform.http.Intercept("/api/start_match/", Reply::Cut(), 1);
    // Forgets the requests made while the game started, so that the single profile request counted
    // below is the one sent to find out what the server did.
    game.platform.http.ClearRequests();
    game.TapWhenReady("Main/play");
    game.WaitFor("Inform/message");
    EXPECT_EQ(game.TextOf("Inform/message"), Entry::Locale().Get("server_answer_lost"));
    game.Screenshot("answer_lost");
    game.WaitForServer();
    EXPECT_EQ(game.platform.http.Requests("/api/profile/").size(), 1u) << "what the server did";
    game.TapWhenReady("Inform/confirm");
    // The match that the server may already have begun must not stand in the way of another start.
    MatchPlayer{game}.StartMatch();
}

}  // namespace
}  // namespace keeneye

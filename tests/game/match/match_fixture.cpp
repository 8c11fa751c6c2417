/*
 * Builds the match's test bed: fake screens in place of the game's own, canned answers from the
 * server, and a level of made-up rounds. A test usually starts a match, waits for a round, and
 * then acts as the player or a bot through the picture and the sessions. Effects of these calls
 * can take some frames, so the helpers run the game until the expected state is there instead of
 * reading it at once.
 */
#include "game/match/match_fixture.h"

#include "engine/core/json.h"
#include "game/ui/ui_loading_screen.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "support/test_http.h"

namespace keeneye {

MatchFixture::MatchFixture() {
    Entry::UI().Register<UIGameScreenController, FakeGameWindow>("Match", WhenHidden::Destroy);
    Entry::UI().Init(true);
    using enum UIpopupType;
    UIPopupManager& popups = Entry::Popups();
    popups.Register<FakeIntro>(DUEL_POPUP, "Duel");
    popups.Register<FakeIntro>(DROPOUT_POPUP, "Dropout");
    popups.Register<FakeIntro>(FIND_OPPONENTS_POPUP, "Search");
    popups.Register<FakeBracket>(CHAMPIONSHIP, "Bracket");
    popups.Register<FakeRoundResult>(ROUND_RESULT, "RoundResult");
    popups.Register<FakePopup>(GAME_RESULT, "GameResult");
    popups.Register<FakePopup>(PLAYERBEATENPOPUP, "Beaten");
    popups.Register<FakePopup>(WAIT_POPUP, "Wait");
    popups.Register<FakePopup>(SHOP, "Shop");

    // Status 0 accepts a request and brings no new data, so the profile stays as a test set it.
    // SetRivals then gives the start of a match an answer of its own.
    platform.http.Intercept("/api/", platform::Reply::With(200, R"({"status": 0})"));
    SetRivals(7);
    // Assigning a whole new object also puts every balance value not named here back to its
    // default, so nothing from the loaded content leaks into the tests.
    Balance() = {.OpenHintCosts = 10,
                 .MissPenaltyCost = 20,
                 .ResetNextMatchTimerCost = 30,
                 .RareMatchMultiplier = 2,
                 .TimesByDifficulty = {60}};
    Profile().Coins = 100;
    Profile().Quest.Goals.clear();
    // Forgets the requests made while loading, so tests count from zero.
    platform.http.ClearRequests();
}

LevelStaticData& MatchFixture::SetLevel(LevelType type, const std::vector<int>& picturesPerRound, int id) {
    using enum DifficultyType;
    level = std::make_shared<LevelStaticData>(LevelStaticData{.Id = id, .Type = type});
    // Runs on through all rounds, so no picture is used twice: {1, 2, 1} takes 0, then 1 and 2,
    // then 3. at() throws if the content has too few.
    std::size_t used = 0;
    for (const int pictures : picturesPerRound) {
        RoundStaticData round{.Order = static_cast<int>(level->Rounds.size()) + 1};
        while (std::ssize(round.Pictures) < pictures) {
            round.Pictures.push_back({.ResourceID = Entry::Content().Pictures.at(used++).ResourceID,
                                      .Differences = {{0, Hard}, {1, Easy}, {2, Medium}, {3, Hard}, {4, Medium}}});
        }
        level->Rounds.push_back(round);
    }
    // The profile shares this object with the fixture, so changes a test makes to the level before
    // starting reach the match.
    Profile().Levels = {level};
    return *level;
}

void MatchFixture::SetRivals(int count) {
    Json answer{{"status", 0}, {"rivals", Json::array()}};
    for (int i = 1; i <= count; ++i) {
        answer["rivals"].push_back({{"nickname", Format("Rival{0}", i)}, {"icon", "icon_element_2"}});
    }
    platform.http.Intercept("/api/start_match/", platform::Reply::With(200, answer.dump()));
}

void MatchFixture::Start(LevelType type, const std::vector<int>& picturesPerRound, int id) {
    SetLevel(type, picturesPerRound, id);
    Entry::Game().StartGame();
    WaitForRound(1);
    // Cleared after the start, so that the match goes on as an ordinary one without the rare
    // multiplier.
    level->IsRare = false;
}

void MatchFixture::WaitForRound(int order) {
    // The order of the conditions matters: the round may be read only once the match is active,
    // and its view has to exist before a test can use the picture.
    WaitUntil([&] { return Entry::Game().IsActive() && Round().Order() == order && Round().View(); }, 30s, "a round");
    Step(3);  // The sessions start a frame apart.
}

void MatchFixture::WaitForHome() {
    WaitUntilGone("Match");
    EXPECT_FALSE(Entry::Game().IsBusy());
}

void MatchFixture::PlayerFinds(int count) {
    for (int i = 0; i < count; ++i) {
        // The picture is looked up anew for each find, because the next one takes over when one is
        // finished. Nine finds with two pictures are five on the first and four on the second.
        Picture().Find(Picture().FirstUnfound());
        const int finished = Round().PicturesFinished();
        // A finished picture is counted a little later; going on before that could act on the old
        // one.
        if (!Picture().InProgress()) WaitUntil([&] { return Round().PicturesFinished() > finished; }, 1s);
    }
}

void MatchFixture::PlayerMisses(int count) {
    for (int i = 0; i < count; ++i) Picture().Miss();
}

void MatchFixture::BotFinds(int id, int count) {
    // A bot allowed hard finds can take the other types too, so five in a row clear a picture. A
    // failed assertion leaves only this function, not the test that called it.
    for (int i = 0; i < count; ++i) ASSERT_TRUE(Bot(id).TryFind(DifferenceType::HARD));
}

std::vector<Json> MatchFixture::Sent(const std::string& endpoint) {
    constexpr int kFramesPerRequest = 5;
    std::size_t sent = 0;
    // Requests leave one after another, so this waits until five frames in a row bring no new one.
    do {
        sent = platform.http.Requests().size();
        Step(kFramesPerRequest);
    } while (platform.http.Requests().size() > sent);

    std::vector<Json> bodies;
    for (const platform::HttpRequest& request : platform.http.Requests("/api/" + endpoint + "/")) {
        bodies.push_back(json::Parse(request.body));
        // The id differs between matches; without it, tests can compare whole bodies.
        bodies.back().erase("match_id");
    }
    return bodies;
}

std::vector<int> MatchFixture::Ids(const std::vector<GameUser*>& users) {
    std::vector<int> ids;
    for (const GameUser* user : users) ids.push_back(user->ID);
    return ids;
}

}  // namespace keeneye

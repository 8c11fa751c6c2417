/*
 * Runs a LocalServer for each test on content files written for it and talks to it as a client
 * would. Caller turns a request name into an HTTP call: Do is for requests that must succeed,
 * Refused for those that must fail and change nothing. The server reads its time from `now`
 * through a callback, so a test controls the clock. Restart keeps the data folder, which lets a
 * test check what survives.
 */
#include "backend/server_fixture.h"

#include <filesystem>
#include <fstream>

#include <httplib.h>

namespace keeneye::backend {
namespace {

httplib::Client Connect(const Caller& caller) {
    httplib::Client client{caller.url};
    client.set_read_timeout(std::chrono::minutes{1});
    // Before the first sign-in the token is empty, and no authorization header is sent.
    if (!caller.access_token.empty()) client.set_bearer_token_auth(caller.access_token);
    return client;
}

Reply ToReply(const httplib::Result& result) {
    // A failed exchange holds no response to read, so it gives a default Reply.
    return result ? Reply{result->status, result->body} : Reply{};
}

}  // namespace

Reply Caller::Get(const std::string& path) const {
    return ToReply(Connect(*this).Get(path));
}

Reply Caller::Post(const std::string& path, const std::string& body) const {
    return ToReply(Connect(*this).Post(path, body, "application/json"));
}

// idToken is pasted in without escaping, so it must not hold quotes or backslashes. The access
// token is kept for later requests.
json Caller::SignIn(const std::string& idToken) {
    const std::string body = R"({"token":")" + idToken + R"(","adv_id":"","device":"PC","nickname":null,)" +
                             R"("platform":"Linux","ref_link":"utm_medium=organic","client_version":"1.0.0"})";
    json answer = json::parse(Post("/api/auth/firebase/", body).body);
    access_token = answer.at("access_token");
    return answer;
}

json Caller::Profile() const {
    return json::parse(Get("/api/profile/").body).at("profile");
}

json Caller::Do(const std::string& name, const std::string& body) const {
    json answer = json::parse(Post("/api/" + name + "/", body).body);
    // ASSERT would not compile here, as it needs a function that returns void.
    EXPECT_EQ(answer["status"], 0) << name << ' ' << body << ": " << answer;
    return answer["profile"];
}

testing::AssertionResult Caller::Refused(const std::string& name, const std::string& body) const {
    // Reading the profile first applies what the clock has made due, such as a daily bonus, so
    // that it is not taken for an effect of the request.
    const json before = Profile();
    const Reply reply = Post("/api/" + name + "/", body);
    // An HTTP error is a failure, not a refusal. It is tested first because its body may not be
    // JSON.
    if (reply.http_status != 200 || json::parse(reply.body).at("status") == 0) {
        return testing::AssertionFailure() << reply.http_status << ' ' << reply.body;
    }
    const json changes = json::diff(before, Profile());
    return testing::AssertionResult{changes.empty()} << "changed " << changes;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file{path, std::ios::binary};
    return {std::istreambuf_iterator{file}, {}};
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // The temporary stream closes with this statement, so the bytes are written before a server
    // reads them.
    std::ofstream{path, std::ios::binary} << bytes;
}

ServerTest::ServerTest() {
    options = {.content_dir = folder.path + "/content",
               .data_dir = folder.path + "/data",
               .now = [this] { return now.load(); },
               .log = [this](const std::string& line) { log.push_back(line); },
               .sync_to_disk = false};
    std::filesystem::create_directories(options.content_dir + "/packs");
    // The copy creates the folder that the files below are written to.
    std::filesystem::copy(KEENEYE_RULES_DIR, options.content_dir + "/server");
    WriteFile(options.content_dir + "/server/main_packs.json", R"(["rooms", "sounds"])");
    WriteFile(options.content_dir + "/server/nicknames.json",
              R"([{"faces": ["icon_element_1", "icon_element_3"], "nicknames": ["Ann", "Di", "Flo"]},
                  {"faces": ["icon_element_2", "icon_element_4", "icon_element_99"], "nicknames": ["Bo", "Cy", "Ed", "Gus"]},
                  {"faces": ["icon_element_99"], "nicknames": ["Hal"]}])");
    WriteFile(options.content_dir + "/server/localization.tsv", "KEY\tEN\nok_label\tOK\n");
    WriteCatalogue(24, 6);
    Restart();
    game.SignIn();
}

ServerTest::~ServerTest() {
    // The callbacks in options use this fixture, so the server must stop while its members still
    // exist.
    server.reset();
}

void ServerTest::WriteCatalogue(int scenes, int picturesPerScene) {
    json pictures = json::array();
    for (int i = 0; i < scenes * picturesPerScene; ++i) {
        // With 6 pictures per scene, i = 20 gives scene3 and variant 2, hence scene3_2 with
        // difficulty 2.
        const std::string scene = "scene" + std::to_string(i / picturesPerScene);
        const int variant = i % picturesPerScene;
        pictures.push_back({{"id", i + 1},
                            {"resource_id", scene + "_" + std::to_string(variant)},
                            {"scene", scene},
                            {"difficulty", variant % 3},
                            {"differences", {0, 0, 1, 1, 2}}});
    }
    WriteFile(options.content_dir + "/server/pictures.json", pictures.dump());
}

void ServerTest::Restart() {
    // Both servers use the same data_dir, and assignment alone would build the new one while the
    // old still runs.
    server.reset();
    server = std::make_unique<LocalServer>(options);
    game.url = server->Url();
}

std::string ServerTest::StartError() {
    try {
        const LocalServer other{options};
        return "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

json ServerTest::StartMatch(bool isRare) {
    const char* body = isRare ? R"({"match_id":"m","is_special":true})" : R"({"match_id":"m","is_special":false})";
    // The whole answer is returned, unlike in Do, because the rivals stand beside the profile.
    json answer = json::parse(game.Post("/api/start_match/", body).body);
    EXPECT_EQ(answer["status"], 0) << answer;
    return answer;
}

std::string ServerTest::Report(Result result, int medals, int stars, int girl) {
    json report = R"({"match_id":"m","total_differences":10,"total_wrong_clicks":0,"total_hints":0,
                      "total_spent_coins_hints":0,"total_spent_coins_fines":0,"is_special":false})"_json;
    report.update({{"medals_count", medals},
                   {"is_win", result == Won},
                   {"result", result},
                   {"stars_count", stars},
                   {"girl_id", girl}});
    return report.dump();
}

// After a loss or a departure the caller must first let 30 seconds pass or reset the timer, or the
// start fails.
json ServerTest::Play(Result result, int girl) {
    StartMatch();
    return game.Do("complete_match", Report(result, 100, 2, girl));
}

}  // namespace keeneye::backend

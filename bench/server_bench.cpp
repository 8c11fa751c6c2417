// How long the local server takes to answer, from connecting to the last byte.

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "backend/local_server.h"
#include "backend/player.h"
#include "benchmarks.h"
#include "measure.h"
#include "support/scene_driver.h"
#include "support/temporary_folder.h"

namespace keeneye::bench {
namespace {

constexpr int kMatches = 300;

struct Request {
    const char* path;
    const char* body;
};

constexpr Request kMatch[] = {
    {"/api/start_match/", R"({"match_id":"m","is_special":false})"},
    {"/api/start_round/", R"({"match_id":"m","round_id":1})"},
    {"/api/complete_match/", R"({"match_id":"m","medals_count":300,"is_win":true,"result":1,"is_special":false,
                                 "stars_count":2,"girl_id":1})"},
};

/// A server in a temporary folder, and a signed-in player whose profile carries a league table.
class Session {
public:
    explicit Session(bool syncToDisk)
        : _server{{.content_dir = ContentFolder(),
                   .data_dir = _folder.path,
                   .now = [] { return 1'700'000'000; },
                   .sync_to_disk = syncToDisk,
                   .on_new_player = [](backend::Player& player) { player.season.league_id = 1; }}} {
        _client.set_tcp_nodelay(true);
        const auto answer = nlohmann::json::parse(Send({"/api/auth/firebase/", R"({"token":"bench"})"}));
        _client.set_bearer_token_auth(answer.at("access_token"));
    }

    std::string Send(const Request& request) {
        auto result = _client.Post(request.path, request.body, "application/json");
        if (!result || !result->body.starts_with(R"({"status":0)")) throw std::runtime_error{request.path};
        return std::move(result->body);
    }

private:
    TemporaryFolder _folder;
    backend::LocalServer _server;
    httplib::Client _client{_server.Url()};
};

double MedianAnswer(bool syncToDisk) {
    Session session{syncToDisk};
    std::vector<double> times;
    for (int match = 0; match < kMatches; ++match) {
        for (const Request& request : kMatch) times.push_back(TimeOf([&] { session.Send(request); }));
    }
    return Median(times);
}

}  // namespace

void ServerAnswers() {
    PrintRow("the local server's answer to a match report, at the median", "under 5 ms, the disk sync aside",
             fmt::format("{:.2f} ms ({:.2f} ms with the sync)", MedianAnswer(false), MedianAnswer(true)));
}

}  // namespace keeneye::bench

// How long the local server takes to answer, from connecting to the last byte.

#include <mutex>
#include <thread>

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
constexpr int kPlayers = 200;
constexpr int kMatchesEach = 10;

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
                   .on_new_player = [](backend::Player& player) { player.season.league_id = 1; }}} {}

    std::string Url() const { return _server.Url(); }

private:
    TemporaryFolder _folder;
    backend::LocalServer _server;
};

/// One player's game, signed in with a token of its own.
class Player {
public:
    Player(const std::string& url, const std::string& token) : _client{url} {
        _client.set_tcp_nodelay(true);
        const auto body = fmt::format(R"({{"token":"{}"}})", token);
        const auto answer = nlohmann::json::parse(Send({"/api/auth/firebase/", body.c_str()}));
        _client.set_bearer_token_auth(answer.at("access_token"));
    }

    std::string Send(const Request& request) {
        auto result = _client.Post(request.path, request.body, "application/json");
        if (!result) throw std::runtime_error{fmt::format("{}: {}", request.path, httplib::to_string(result.error()))};
        if (!result->body.starts_with(R"({"status":0)")) throw std::runtime_error{request.path + (": " + result->body)};
        return std::move(result->body);
    }

private:
    httplib::Client _client;
};

double MedianAnswer(bool syncToDisk) {
    const Session session{syncToDisk};
    Player player{session.Url(), "bench"};
    std::vector<double> times;
    for (int match = 0; match < kMatches; ++match) {
        for (const Request& request : kMatch) times.push_back(TimeOf([&] { player.Send(request); }));
    }
    return Median(times);
}

/// Players who sign in at once and play their matches, each on a thread of its own: answers a second, p50 and p99.
std::string CrowdedAnswers(bool syncToDisk) {
    const Session session{syncToDisk};
    std::vector<std::vector<double>> times(kPlayers);
    std::vector<std::thread> players;
    players.reserve(kPlayers);
    std::mutex mutex;
    std::string failure;
    const double start = Now();
    for (int i = 0; i < kPlayers; ++i) {
        players.emplace_back([&, i] {
            try {
                std::vector<double>& mine = times[static_cast<std::size_t>(i)];
                const double signIn = Now();
                Player player{session.Url(), fmt::format("bench-{}", i)};
                mine.push_back(Now() - signIn);
                for (int match = 0; match < kMatchesEach; ++match) {
                    for (const Request& request : kMatch) {
                        const double sent = Now();
                        player.Send(request);
                        mine.push_back(Now() - sent);
                    }
                }
            } catch (const std::exception& error) {
                const std::scoped_lock lock{mutex};
                failure = error.what();
            }
        });
    }
    for (std::thread& player : players) player.join();
    const double seconds = (Now() - start) / 1000;
    if (!failure.empty()) throw std::runtime_error{"A player in the crowd got no answer to " + failure};
    std::vector<double> all;
    for (const auto& mine : times) all.insert(all.end(), mine.begin(), mine.end());
    return fmt::format("{:.0f} a second, p50 {:.1f} ms, p99 {:.1f} ms", static_cast<double>(all.size()) / seconds,
                       Quantile(all, 0.5), Quantile(all, 0.99));
}

}  // namespace

void ServerAnswers() {
    PrintRow("the local server's answer to a match report, at the median", "under 5 ms, the disk sync aside",
             fmt::format("{:.2f} ms ({:.2f} ms with the sync)", MedianAnswer(false), MedianAnswer(true)));
    PrintRow(fmt::format("the local server's answers to {} players who sign in and play {} matches at once", kPlayers,
                         kMatchesEach),
             "no target; it shows what the listener's guards cost",
             fmt::format("{}; with the sync: {}", CrowdedAnswers(false), CrowdedAnswers(true)));
}

}  // namespace keeneye::bench

// How long the local server takes to answer, from connecting to the last byte.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <span>

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "backend/local_server.h"
#include "backend/player.h"

namespace keeneye::backend {
namespace {

/// A request whose body is null is a GET.
struct Step {
    const char* path;
    const char* body;
};

constexpr Step kProfile[] = {{"/api/profile/", nullptr}};
constexpr Step kContent[] = {{"/api/content/", nullptr}};
constexpr Step kMatch[] = {
    {"/api/start_match/", R"({"match_id":"m","is_special":false})"},
    {"/api/start_round/", R"({"match_id":"m","round_id":1})"},
    {"/api/complete_match/", R"({"match_id":"m","medals_count":300,"is_win":true,"result":1,"is_special":false,
                                 "stars_count":2,"girl_id":1})"},
};

/// A server in a temporary folder, and a signed-in player whose profile carries a league table.
class Session {
public:
    explicit Session(bool syncToDisk)
        : _server{{.content_dir = KEENEYE_BUILT_CONTENT,
                   .data_dir = _folder,
                   .now = [] { return 1'700'000'000; },
                   .sync_to_disk = syncToDisk,
                   .on_new_player = [](Player& player) { player.season.league_id = 1; }}} {
        _client.set_tcp_nodelay(true);
        const auto answer = nlohmann::json::parse(Send({"/api/auth/firebase/", R"({"token":"bench"})"}));
        _client.set_bearer_token_auth(answer.at("access_token"));
    }

    ~Session() { std::filesystem::remove_all(_folder); }

    std::string Send(const Step& step) {
        auto result = step.body ? _client.Post(step.path, step.body, "application/json") : _client.Get(step.path);
        if (!result || !result->body.starts_with(R"({"status":0)")) throw std::runtime_error{step.path};
        return std::move(result->body);
    }

private:
    std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / ("keeneye-bench-" + std::to_string(getpid()));
    LocalServer _server;
    httplib::Client _client{_server.Url()};
};

/// Each iteration is one request; they go round `steps`.
void ServerAnswer(benchmark::State& state, std::span<const Step> steps, bool syncToDisk) {
    Session session{syncToDisk};
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        session.Send(steps[times.size() % steps.size()]);
        times.push_back(std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count());
    }
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p95_ms"] = times[times.size() * 95 / 100];
}

constexpr int kRequests = 900;
BENCHMARK_CAPTURE(ServerAnswer, profile, kProfile, false)->Iterations(kRequests);
BENCHMARK_CAPTURE(ServerAnswer, content, kContent, false)->Iterations(kRequests);
BENCHMARK_CAPTURE(ServerAnswer, match, kMatch, false)->Iterations(kRequests);
BENCHMARK_CAPTURE(ServerAnswer, match_synced_to_disk, kMatch, true)->Iterations(kRequests);

}  // namespace
}  // namespace keeneye::backend

// How long the local server takes to answer, from connecting to the last byte, alone and in a crowd.

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <latch>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "backend/local_server.h"
#include "backend/player.h"
#include "benchmarks.h"
#include "measure.h"
#include "program.h"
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
constexpr const Request& kReport = kMatch[2];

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

/// The most descriptors that a program gets on most systems unless it asks for more.
constexpr int kServerDescriptors = 1024;
/// Every request of a crowd is answered or refused within this, in milliseconds.
constexpr double kPatience = 1000;
/// Past this a request counts as unanswered; until then, as answered late.
constexpr std::chrono::seconds kGivingUp{10};
constexpr std::chrono::milliseconds kWatchPause{10};
constexpr int kCheckers = 16;
constexpr int kServiceUnavailable = 503;
/// A player told to wait this often in a row for one request gives up, and the row misses its target.
constexpr int kMostRefusals = 30;
constexpr std::size_t kFailureLength = 100;

/// keeneye-server as it ships, on a folder of its own, letting the crowd make as many accounts as it has players.
class ServerProgram {
public:
    ServerProgram(const std::string& dataDir, int players)
        : _program{"keeneye-server",
                   {"--data-dir", dataDir, "--accounts-per-hour", std::to_string(players)},
                   kServerDescriptors} {
        constexpr std::string_view kListening = "Listening on ";
        std::string output;
        WaitUntil([&] { return (output = _program.Output()).ends_with('\n'); }, "keeneye-server");
        if (!output.starts_with(kListening)) throw std::runtime_error{"keeneye-server said: " + output};
        url = output.substr(kListening.size(), output.size() - kListening.size() - 1);
    }

    pid_t Id() const { return _program.Id(); }
    /// As a power cut would, but for the disk's cache.
    void Kill() { _program.Stop(SIGKILL); }

    std::string url;

private:
    Program _program;
};

/// The most threads and open descriptors that a process has had while this watched it.
class Watch {
public:
    explicit Watch(pid_t process)
        : _thread{[this, process](const std::stop_token& stop) {
              for (; !stop.stop_requested(); std::this_thread::sleep_for(kWatchPause)) Look(process);
          }} {}

    int threads = 0, descriptors = 0;  ///< Read them once `Stop` has returned.

    void Stop() {
        _thread.request_stop();
        _thread.join();
    }

private:
    void Look(pid_t process) {
        std::error_code error;
        const std::filesystem::directory_iterator open{fmt::format("/proc/{}/fd", process), error};
        if (!error) descriptors = std::max(descriptors, static_cast<int>(std::distance(open, {})));
        std::ifstream status{fmt::format("/proc/{}/status", process)};
        for (std::string word; status >> word;) {
            if (int now = 0; word == "Threads:" && status >> now) threads = std::max(threads, now);
        }
    }

    std::jthread _thread;
};

/// What one player of a crowd saw. A player told to wait waits as long as the answer asks and sends the request
/// again, as a player taps again; it stops at a request that got no answer, as the game drops what it had queued then.
struct Tally {
    std::vector<double> times;  ///< Of each answer and refusal.
    int refused = 0, late = 0;
    std::string unanswered;  ///< The request that got no answer or a failure, and what came instead.
    int wins = 0;            ///< As the last acknowledged report counted them.
    int matches = 0;         ///< Played to the end and acknowledged.
};

/// One player of a crowd, who keeps its connection between requests as the game does.
class CrowdPlayer {
public:
    CrowdPlayer(const std::string& url, Tally& tally) : _client{url}, _tally{tally} {
        _client.set_tcp_nodelay(true);
        _client.set_keep_alive(true);
        _client.set_connection_timeout(kGivingUp);
        _client.set_read_timeout(kGivingUp);
        _client.set_write_timeout(kGivingUp);
    }

    bool SignIn(const std::string& token) {
        const std::string body = fmt::format(R"({{"token":"{}"}})", token);
        const auto answer =
            Sent("/api/auth/firebase/", [&] { return _client.Post("/api/auth/firebase/", body, "application/json"); });
        if (answer) _client.set_bearer_token_auth(answer->at("access_token"));
        return answer.has_value();
    }

    void Play(int matches) {
        for (int match = 0; match < matches; ++match) {
            for (const Request& request : kMatch) {
                const auto answer =
                    Sent(request.path, [&] { return _client.Post(request.path, request.body, "application/json"); });
                if (!answer) return;
                if (&request == &kReport) _tally.wins = answer->at("profile").at("win_count");
            }
            ++_tally.matches;
        }
    }

    std::optional<int> StoredWins() {
        const auto answer = Sent("/api/profile/", [&] { return _client.Get("/api/profile/"); });
        return answer ? std::optional{answer->at("profile").at("win_count").get<int>()} : std::nullopt;
    }

private:
    /// The answer when it says that all went well.
    std::optional<nlohmann::json> Sent(std::string_view path, auto&& send) {
        for (int refusals = 0;; ++refusals) {
            const double sentAt = Now();
            const httplib::Result result = send();
            const double took = Now() - sentAt;
            if (!result) return Unanswered(path, httplib::to_string(result.error()));
            _tally.times.push_back(took);
            _tally.late += took > kPatience;
            if (result->status != kServiceUnavailable) {
                if (!result->body.starts_with(R"({"status":0)")) return Unanswered(path, result->body);
                return nlohmann::json::parse(result->body);
            }
            ++_tally.refused;
            if (refusals == kMostRefusals) return Unanswered(path, "refused with 503 every time");
            std::this_thread::sleep_for(RetryAfter(*result));
        }
    }

    static std::chrono::seconds RetryAfter(const httplib::Response& refusal) {
        int seconds = 1;
        const std::string header = refusal.get_header_value("Retry-After");
        std::from_chars(header.data(), header.data() + header.size(), seconds);
        return std::chrono::seconds{std::clamp(seconds, 1, 10)};
    }

    std::nullopt_t Unanswered(std::string_view path, std::string_view what) {
        _tally.unanswered = fmt::format("{}: {}", path, what);
        return std::nullopt;
    }

    httplib::Client _client;
    Tally& _tally;
};

/// The bench's own players need a descriptor each, beside the server's.
void AllowDescriptors(int players) {
    constexpr rlim_t kOwn = 64;
    const rlim_t needed = static_cast<rlim_t>(players) + kOwn;
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_max < needed) {
        throw std::runtime_error{
            fmt::format("The crowd needs {} descriptors, and ulimit -Hn allows {}", needed, limit.rlim_max)};
    }
    limit.rlim_cur = std::max(limit.rlim_cur, needed);
    setrlimit(RLIMIT_NOFILE, &limit);
}

std::string TokenOf(int player) {
    return fmt::format("crowd-{}", player);
}

/// How many of the wins that the players were told of a new server on the same folder does not know.
int LostWins(const std::string& dataDir, const std::vector<Tally>& tallies) {
    const int players = static_cast<int>(tallies.size());
    const ServerProgram server{dataDir, players};
    std::atomic<int> next = 0, lost = 0;
    std::mutex mutex;
    std::string failure;
    {
        std::vector<std::jthread> checkers;
        for (int checker = 0; checker < kCheckers; ++checker) {
            checkers.emplace_back([&] {
                for (int i = next++; i < players; i = next++) {
                    const int told = tallies[static_cast<std::size_t>(i)].wins;
                    if (told == 0) continue;
                    Tally tally;
                    CrowdPlayer player{server.url, tally};
                    const auto stored = player.SignIn(TokenOf(i)) ? player.StoredWins() : std::nullopt;
                    if (!stored) {
                        const std::scoped_lock lock{mutex};
                        failure = tally.unanswered.empty() ? "a refusal" : tally.unanswered;
                        return;
                    }
                    lost += std::max(0, told - *stored);
                }
            });
        }
    }
    if (!failure.empty()) throw std::runtime_error{"The restarted server did not answer: " + failure};
    return lost;
}

/// Players who sign in at once and play their matches, each on a thread of its own, against keeneye-server. Then
/// the server is killed, and another on the same folder asked for what each was told.
void CrowdRow(int players, int matchesEach) {
    AllowDescriptors(players);
    const TemporaryFolder data;
    std::vector<Tally> tallies(static_cast<std::size_t>(players));
    ServerProgram server{data.path, players};
    Watch watch{server.Id()};
    std::latch ready{players + 1};
    double start = 0;
    {
        std::vector<std::jthread> crowd;
        crowd.reserve(static_cast<std::size_t>(players));
        for (int i = 0; i < players; ++i) {
            crowd.emplace_back([&, i] {
                Tally& tally = tallies[static_cast<std::size_t>(i)];
                CrowdPlayer player{server.url, tally};
                ready.arrive_and_wait();
                if (player.SignIn(TokenOf(i))) player.Play(matchesEach);
            });
        }
        ready.arrive_and_wait();
        start = Now();
    }
    const double seconds = (Now() - start) / 1000;
    watch.Stop();
    const double peakMemory = PeakMemory(server.Id());
    server.Kill();

    std::vector<double> all;
    int refused = 0, late = 0, unanswered = 0, matches = 0;
    std::map<std::string, int> failures;  // By what came instead of an answer.
    for (const Tally& tally : tallies) {
        all.insert(all.end(), tally.times.begin(), tally.times.end());
        refused += tally.refused;
        matches += tally.matches;
        late += tally.late;
        unanswered += !tally.unanswered.empty();
        if (!tally.unanswered.empty()) ++failures[tally.unanswered.substr(0, kFailureLength)];
    }
    const int lost = LostWins(data.path, tallies);

    const std::string what =
        fmt::format("keeneye-server with {} descriptors, and {} players who sign in at once and play {} matches each",
                    kServerDescriptors, players, matchesEach);
    const std::string target =
        "every request answered, or refused with 503, within 1 s; each refused one answered when sent again after "
        "the pause it asks; every match played; no acknowledged win lost";
    std::string measured = fmt::format(
        "{:.0f} answered a second, p50 {:.1f} ms, p99 {:.1f} ms; at most {} threads and {} descriptors, {:.0f} MiB; "
        "{} of {} requests refused with 503; {} of {} matches played in {:.1f} s",
        static_cast<double>(all.size() - static_cast<std::size_t>(refused)) / seconds, Quantile(all, 0.5),
        Quantile(all, 0.99), watch.threads, watch.descriptors, peakMemory, refused, all.size(), matches,
        players * matchesEach, seconds);
    if (late == 0 && unanswered == 0 && lost == 0) return PrintRow(what, target, measured);
    measured += fmt::format("; {} answered after 1 s; {} players got no answer or a failure", late, unanswered);
    for (const auto& [failure, count] : failures) measured += fmt::format("; {} times {}", count, failure);
    PrintMissedRow(what, target, fmt::format("{}; {} acknowledged wins lost", measured, lost));
}

}  // namespace

void ServerAnswers() {
    PrintRow("the local server's answer to a match report, at the median", "under 5 ms, the disk sync aside",
             fmt::format("{:.2f} ms ({:.2f} ms with the sync)", MedianAnswer(false), MedianAnswer(true)));
    CrowdRow(200, 10);
    CrowdRow(2000, 3);
}

}  // namespace keeneye::bench

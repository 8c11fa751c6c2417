/*
 * Puts the HTTP listener under bad conditions: silent, slow, flooding and vanishing callers,
 * oversized headers and a shutdown in the middle of an answer. `Line` sends bytes that a proper
 * client would not, and `Impatient` then asks whether an ordinary caller is still served. The
 * tests named `Listener` use the fixture's full server; those named `ListenerLimits` use a
 * `SmallListener`, whose handler can be held on "/held" so that a test decides when an answer
 * ends. Such a test waits for `started` before it goes on, as only then is the handler known to be
 * occupied. Memory and threads are measured for the whole process, the test's own included.
 */
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <latch>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/http_listener.h"
#include "backend/server_fixture.h"
#include "backend/storage/database.h"

namespace keeneye::backend {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// A caller that speaks bytes rather than HTTP.
class Line {
public:
    /// `address` is "127.0.0.1:40123", with or without "http://" before it.
    explicit Line(std::string_view address) : _socket{socket(AF_INET, SOCK_STREAM, 0)} {
        address.remove_prefix(address.find("//") == address.npos ? 0 : address.find("//") + 2);
        // Only the port is taken from the address; the connection goes to the loopback interface
        // whatever host is named.
        sockaddr_in to{.sin_family = AF_INET,
                       .sin_port = htons(std::stoi(std::string{address.substr(address.rfind(':') + 1)})),
                       .sin_addr = {htonl(INADDR_LOOPBACK)},
                       .sin_zero = {}};
        if (connect(_socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) throw std::runtime_error{"connect"};
    }
    ~Line() { close(_socket); }
    // A copy would close the same socket a second time.
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    /// False once the server has closed its end.
    bool Send(std::string_view bytes) const {
        // The system may take only a part of the bytes at once, so the rest is offered again.
        while (!bytes.empty()) {
            // Without MSG_NOSIGNAL, writing to a connection that the server has closed would raise
            // SIGPIPE and end the whole test program.
            const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// Whether the server has answered or closed, within `wait`.
    bool Ended(std::chrono::milliseconds wait = 0ms) const {
        // A closed connection counts as readable too, so one poll covers both the answer and the
        // end. With a wait of 0 it only looks and returns at once.
        pollfd entry{.fd = _socket, .events = POLLIN, .revents = 0};
        return poll(&entry, 1, static_cast<int>(wait.count())) > 0;
    }

    /// The HTTP status of what the server says before it closes, within a few seconds; 0 for nothing.
    int Status() const {
        // "HTTP/1.1 200" is 12 characters long, with the status in characters 9 to 11.
        const std::string answer = Answer(12);
        return answer.size() >= 12 ? std::stoi(answer.substr(9, 3)) : 0;
    }

    /// What the server says, up to `most` bytes or until it closes, within a few seconds.
    std::string Answer(std::size_t most = 1 << 20) const {
        std::string answer;
        std::array<char, 4096> chunk{};
        // The 5 seconds start anew with each piece, so they limit the silence and not the whole
        // answer. `most` is checked between reads, so the result can run past it by less than one
        // chunk.
        while (answer.size() < most && Ended(5s)) {
            const ssize_t got = recv(_socket, chunk.data(), chunk.size(), 0);
            if (got <= 0) break;
            answer.append(chunk.data(), static_cast<std::size_t>(got));
        }
        return answer;
    }

private:
    int _socket;
};

/// What a caller with little patience gets: the status, or 0 when no answer came within a few seconds. Slow callers
/// used to hold it back for ten seconds or more.
int Impatient(const std::string& url, const std::string& path = "/api/version/") {
    // Connecting and reading have 4 seconds each. Any failure, a refused connection as much as a
    // timeout, comes out as 0.
    httplib::Client client{url};
    client.set_connection_timeout(4s);
    client.set_read_timeout(4s);
    const auto result = client.Get(path);
    return result ? result->status : 0;
}

std::size_t ResidentBytes() {
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);) {
        // The line looks like "VmRSS:   5120 kB": the number is read after the 6 characters of the
        // label and turned from kilobytes into bytes, here 5242880.
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) * 1024;
    }
    return 0;
}

/// How many threads this process runs.
std::size_t Threads() {
    // Linux keeps one folder for each thread there, so counting the entries counts the threads.
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator{"/proc/self/task"}, {}));
}

// The token goes into the header as it is, with no scheme before it, so SmallListener can note a
// request as "a/held".
std::string Get(std::string_view path, std::string_view token = "") {
    return fmt::format("GET {} HTTP/1.1\r\nHost: here\r\nAuthorization: {}\r\n\r\n", path, token);
}

/// A listener of its own, with tight limits, whose answers wait while `held` is set.
class SmallListener {
public:
    explicit SmallListener(ListenerLimits limits)
        : listener{"127.0.0.1", 0,
                   [this](const Request& request) {
                       {
                           // The lock ends with this block. Held through the wait below, it would
                           // block Seen() and the other handlers.
                           const std::scoped_lock lock{mutex};
                           seen.push_back(request.authorization + request.path);
                       }
                       if (request.path == "/held") {
                           // The latch counts down from one, so a SmallListener can take only one
                           // request for "/held" in its life.
                           started.count_down();
                           while (held) std::this_thread::sleep_for(1ms);
                       }
                       return Response{.body = "ok"};
                   },
                   [this](const std::string& line) {
                       const std::scoped_lock lock{mutex};
                       log.push_back(line);
                   },
                   limits} {}

    // Returns a copy, because the listener may add lines while the test looks at them.
    std::vector<std::string> Log() {
        const std::scoped_lock lock{mutex};
        return log;
    }

    /// Each request that was answered, as its access token and its path.
    std::vector<std::string> Seen() {
        const std::scoped_lock lock{mutex};
        return seen;
    }

    // Has to be cleared before the listener ends if "/held" was asked for; until then that handler
    // does not return.
    std::atomic<bool> held = true;
    std::latch started{1};
    // Guards `log` and `seen`, which the listener's callbacks fill while the test reads them.
    std::mutex mutex;
    std::vector<std::string> log;
    std::vector<std::string> seen;
    // Declared last, so that it starts after the members its callbacks use and ends before them.
    HttpListener listener;
};

using Listener = ServerTest;

TEST_F(Listener, SlowAndSilentCallersHoldBackNobody) {
    std::vector<std::unique_ptr<Line>> silent;
    for (int i = 0; i < 300; ++i) silent.push_back(std::make_unique<Line>(game.url));
    std::vector<std::unique_ptr<Line>> slow;
    for (int i = 0; i < 20; ++i) slow.push_back(std::make_unique<Line>(game.url));
    std::atomic<bool> done = false;
    std::thread dribble{[&] {
        const std::string request = "POST /api/get_tree_gold/ HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}";
        // One byte every 100 ms makes the 58 bytes of the request last almost 6 seconds, and then
        // the same request begins again. It carries no token.
        for (std::size_t i = 0; !done; ++i) {
            for (const auto& line : slow) line->Send(request.substr(i % request.size(), 1));
            std::this_thread::sleep_for(100ms);
        }
    }};

    EXPECT_EQ(Impatient(game.url), 200);
    const json collected = game.Do("get_tree_gold");
    // Has to come before the join, as the thread sends until it sees this.
    done = true;
    dribble.join();
    EXPECT_EQ(game.Profile(), collected);
}

TEST_F(Listener, HeadersPastTheirLimitsAreAnswered431) {
    // Makes `count` headers with values of `length` letters. The request below adds a Host header,
    // so 99 of them make 100 in all.
    const auto headers = [](int count, std::size_t length) {
        std::string head;
        for (int i = 0; i < count; ++i) head += fmt::format("X-{}: {}\r\n", i, std::string(length, 'a'));
        return head;
    };
    // The three kinds of excess, each with a case that still passes: one header of 9000 letters
    // against 8000, the number of headers, and their total of about 20 kB against 14 kB.
    const struct {
        std::string head;
        int status;
    } cases[] = {
        {headers(1, 9000), 431}, {headers(101, 10), 431}, {headers(20, 1000), 431},
        {headers(1, 8000), 200}, {headers(99, 10), 200},  {headers(14, 1000), 200},
    };
    for (const auto& [head, status] : cases) {
        const Line line{game.url};
        line.Send("GET /api/version/ HTTP/1.1\r\nHost: here\r\n" + head + "\r\n");
        EXPECT_EQ(line.Status(), status) << head.size() << " bytes of headers";
    }
    // Three requests were refused, but the log gets only one line about it.
    EXPECT_EQ(std::ranges::count_if(log, [](const auto& line) { return line.find("431") != line.npos; }), 1);
    EXPECT_EQ(Impatient(game.url), 200);
}

TEST_F(Listener, AFloodOfHeadersIsCutShortAndTakesNoMemory) {
    const std::size_t before = ResidentBytes();
    std::vector<std::thread> floods;
    std::atomic<int> cutShort = 0;
    for (int i = 0; i < 4; ++i) {
        floods.emplace_back([&] {
            const Line line{game.url};
            std::string lines;
            // 1000 lines of 102 bytes are sent as one block, so the flood is limited by the server
            // and not by the making of the text.
            for (int j = 0; j < 1000; ++j) lines += "X-Filler: " + std::string(90, 'a') + "\r\n";
            // The blank line that ends the headers never follows, so the server cannot wait for
            // the end before it objects.
            bool open = line.Send("GET /api/version/ HTTP/1.1\r\n");
            for (int j = 0; open && j < 500; ++j) open = line.Send(lines);  // 50 MB
            cutShort += open ? 0 : 1;
        });
    }
    for (auto& flood : floods) flood.join();
    EXPECT_EQ(cutShort, 4);
    // Four floods could bring 200 MB, so keeping even a tenth of it would go past this bound.
    EXPECT_LT(ResidentBytes(), before + 16 * 1024 * 1024);
    EXPECT_EQ(Impatient(game.url), 200);
}

TEST_F(Listener, UnreadDownloadsHoldNoMemory) {
    const std::string pack(20 << 20, 'p');
    WriteFile(options.content_dir + "/packs/big", pack);
    // Measured after the pack was made, so the test's own 20 MB are already in the number.
    const std::size_t before = ResidentBytes();
    std::vector<std::unique_ptr<Line>> readers;
    for (int i = 0; i < 20; ++i) {
        readers.push_back(std::make_unique<Line>(game.url));
        readers.back()->Send("GET /packs/android-1.0.0/big HTTP/1.1\r\n\r\n");
    }
    // Measuring any earlier would prove nothing, as the server might not have opened the pack yet.
    // Twenty copies of it would take 400 MB.
    for (const auto& reader : readers) ASSERT_TRUE(reader->Ended(5s));  // The answers have begun.
    EXPECT_LT(ResidentBytes(), before + 16 * 1024 * 1024);
    EXPECT_EQ(Impatient(game.url), 200);
    // Leaves all twenty downloads in the middle. A complete one still has to work afterwards.
    readers.clear();
    EXPECT_EQ(game.Get("/packs/android-1.0.0/big").body, pack);
}

TEST_F(Listener, RefusalsSayWhyInJson) {
    // The first request announces 70000 bytes and sends two, so it can only be refused by its
    // header; waiting for the body would take forever. Without a `reason` the body just has to be
    // JSON.
    const struct {
        std::string request;
        int status;
        const char* reason;
    } cases[] = {
        {"POST /api/get_tree_gold/ HTTP/1.1\r\nHost: here\r\nContent-Length: 70000\r\n\r\n{}", 413,
         "The body is too large"},
        {"GET /api/version/ HTTP/1.1\r\nHost: a b\r\n\r\n", 400, "The Host header is malformed"},
        {"GET /api/version/ HTTP/1.1\r\nHost: a/b:80\r\n\r\n", 400, "The Host header is malformed"},
        {"GET /api/version/ HTTP/1.1\r\nHost: [::1]:40123\r\n\r\n", 200, nullptr},
        {"GET /api/version/ HTTP/1.1\r\n\r\n", 200, nullptr},
    };
    for (const auto& [request, status, reason] : cases) {
        const Line line{game.url};
        line.Send(request);
        const std::string answer = line.Answer();
        ASSERT_GE(answer.size(), 12) << request;
        EXPECT_EQ(std::stoi(answer.substr(9, 3)), status) << request;
        // The body starts after the blank line, 4 characters past the place where it is found.
        const json body = json::parse(answer.substr(answer.find("\r\n\r\n") + 4));
        if (reason) EXPECT_EQ(body, json({{"status", 1}, {"error_message", reason}})) << request;
    }
}

TEST_F(Listener, AFloodOfRequestsClosedUnreadHoldsBackNobodyAndTakesNoThreads) {
    const std::size_t threadsBefore = Threads();
    const std::string signIn = fmt::format(
        "POST /api/auth/firebase/ HTTP/1.1\r\nHost: here\r\nContent-Length: {}\r\n\r\n{}",
        std::string_view{R"({"token":"secret-of-this-device"})"}.size(), R"({"token":"secret-of-this-device"})");
    constexpr int kFlooders = 8;
    std::atomic<bool> done = false;
    std::atomic<int> sent = 0;
    std::vector<std::thread> floods;
    for (int i = 0; i < kFlooders; ++i) {
        floods.emplace_back([&] {
            const auto until = std::chrono::steady_clock::now() + 3s;
            // Whichever comes first ends a flooder: 1000 requests, 3 seconds or the end of the
            // measuring.
            for (int j = 0; j < 1000 && !done && std::chrono::steady_clock::now() < until; ++j) {
                // The line is closed at the end of each round without reading, so the server is
                // left with a request whose caller is gone.
                const Line line{game.url};
                if (line.Send(signIn)) ++sent;
            }
        });
    }
    std::size_t mostThreads = 0;
    int answered = 0;
    for (int i = 0; i < 5; ++i) {
        mostThreads = std::max(mostThreads, Threads());
        // How fast it is answered is the benchmark's; that it is answered at all, here, under a checked build on a
        // busy machine. The listener before this one answered nobody for 20 s.
        httplib::Client client{game.url};
        client.set_connection_timeout(5s);
        client.set_read_timeout(5s);
        const auto result =
            client.Post("/api/auth/firebase/", R"({"token":"secret-of-this-device"})", "application/json");
        answered += result && result->status == 200 ? 1 : 0;
        mostThreads = std::max(mostThreads, Threads());
    }
    done = true;
    for (auto& flood : floods) flood.join();
    EXPECT_EQ(answered, 5) << sent << " requests were sent and closed unread meanwhile";
    // The flooders are threads of this same process and have to be allowed for. A listener that
    // started a thread for each connection would go far beyond this.
    EXPECT_LE(mostThreads, threadsBefore + kFlooders + 2);  // The client's own resolver may take one.
    // Makes sure that there was a flood at all; with a handful of requests the checks above would
    // pass for nothing.
    EXPECT_GT(sent, 100);
}

TEST_F(Listener, OneAccountsManyWritersAreToldToWaitAndWhatIsRefusedWritesNothing) {
    // Raised well above the 200 mails sent here, so that the daily limit does not mix its own
    // refusals into the result.
    options.limits.mails_per_day = 1000;
    Restart();
    constexpr int kWriters = 200;
    // The writers and this thread all wait for one another, so the requests go out together, each
    // from a client made beforehand.
    std::latch start{kWriters + 1};
    std::array<int, kWriters> statuses{};
    std::vector<std::thread> writers;
    for (int i = 0; i < kWriters; ++i) {
        writers.emplace_back([&, i] {
            httplib::Client client{game.url};
            client.set_bearer_token_auth(game.access_token);
            start.arrive_and_wait();
            const auto result =
                client.Post("/api/send_email/", R"({"subject":"Feedback","body":"Hi"})", "application/json");
            statuses.at(i) = !result                                                      ? 0
                             : result->status == 503 && result->has_header("Retry-After") ? 503
                                                                                          : result->status;
        });
    }
    start.arrive_and_wait();
    // Signs in while the writers are crowding the server: one account's queue must not keep
    // another from being served.
    Caller other{game.url};
    const json signedIn = other.SignIn("another-device");
    const Reply profile = other.Get("/api/profile/");
    for (auto& writer : writers) writer.join();

    EXPECT_EQ(signedIn["is_new_user"], true);
    EXPECT_EQ(profile.http_status, 200);
    const auto count = [&](int status) { return std::ranges::count(statuses, status); };
    // Each writer got a real answer, either accepted or told to wait; a 0 would be a connection
    // that broke off.
    EXPECT_EQ(count(200) + count(503), kWriters) << count(0) << " were cut off";
    // If nobody had been refused, the test would say nothing about refusals.
    EXPECT_GT(count(503), 0);
    // With the server gone nothing more can be written, so the number of rows is final and has to
    // equal the number of mails accepted.
    server.reset();
    EXPECT_EQ(Database{options.data_dir + "/server.db"}.Run("SELECT count(*) FROM outbox"), std::to_string(count(200)));
}

TEST(ListenerLimits, CallersTakeTurnsAndOneWhoAsksTooMuchIsToldToWait) {
    // With a single answer at a time, the held request keeps everything else waiting.
    SmallListener small{{.answering = 1, .waiting_from_a_caller = 2}};
    const std::string& address = small.listener.Address();
    const Line busy{address};
    busy.Send(Get("/held", "a"));
    small.started.wait();
    std::vector<std::unique_ptr<Line>> waiting;
    for (const char* caller : {"a", "b"}) {
        for (int i = 0; i < 2; ++i) {
            waiting.push_back(std::make_unique<Line>(address));
            waiting.back()->Send(Get("/" + std::to_string(i), caller));
        }
        // Its third is refused at once, so its first two wait.
        const Line third{address};
        third.Send(Get("/2", caller));
        const std::string refused = third.Answer();
        EXPECT_THAT(refused, testing::StartsWith("HTTP/1.1 503 ")) << caller;
        EXPECT_THAT(refused, HasSubstr("\r\nRetry-After: 1\r\n"));
        EXPECT_THAT(refused,
                    testing::EndsWith(R"({"status":1,"error_message":"The server is busy; try again in a moment"})"));
    }
    small.held = false;
    for (const auto& line : waiting) EXPECT_EQ(line->Status(), 200);
    // Both callers share one address and are told apart by their tokens. Although both requests of
    // "a" came before those of "b", the answers alternate.
    EXPECT_THAT(small.Seen(), testing::ElementsAre("a/held", "a/0", "b/0", "a/1", "b/1"));
    EXPECT_THAT(small.Log(), testing::ElementsAre(HasSubstr("answered 503")));
}

TEST(ListenerLimits, ARequestWhoseCallerLeftIsNotAnswered) {
    SmallListener small{{.answering = 1}};
    const std::string& address = small.listener.Address();
    const Line busy{address};
    busy.Send(Get("/held"));
    small.started.wait();
    // Each line closes at the end of its statement, while the only answering place is still taken
    // by "/held".
    for (int i = 0; i < 20; ++i) Line{address}.Send(Get("/left"));
    const Line stays{address};
    stays.Send(Get("/stays"));
    small.held = false;
    EXPECT_EQ(stays.Status(), 200);
    EXPECT_EQ(busy.Status(), 200);
    // The twenty abandoned requests did not even reach the handler.
    EXPECT_THAT(small.Seen(), testing::ElementsAre("/held", "/stays"));
}

TEST(ListenerLimits, TooManyConnectionsCloseTheQuietestButNotOneBeingAnswered) {
    SmallListener small{{.max_connections = 8}};
    const std::string& address = small.listener.Address();
    const Line busy{address};
    busy.Send("GET /held HTTP/1.1\r\n\r\n");
    small.started.wait();
    std::vector<std::unique_ptr<Line>> silent;
    // With the busy one these make 9 connections, and the caller below is the tenth. Only 8 may be
    // open, so two have to go: the silent ones that have waited longest, 0 and 1. The busy one is
    // older still but is being answered.
    for (int i = 0; i < 8; ++i) silent.push_back(std::make_unique<Line>(address));

    EXPECT_EQ(Impatient("http://" + address, "/"), 200);
    EXPECT_TRUE(silent[0]->Ended(5s));
    EXPECT_TRUE(silent[1]->Ended(5s));
    for (std::size_t i = 2; i < silent.size(); ++i) EXPECT_FALSE(silent[i]->Ended()) << i;
    small.held = false;
    EXPECT_EQ(busy.Status(), 200);
    EXPECT_THAT(small.Log(), testing::ElementsAre(HasSubstr("8 connections were open")));
}

TEST(ListenerLimits, ARequestThatTakesTooLongIsCutOff) {
    SmallListener small{{.request_deadline = 300ms}};
    std::vector<std::thread> callers;
    std::atomic<int> cutOff = 0;
    for (int i = 0; i < 3; ++i) {
        callers.emplace_back([&] {
            const Line line{small.listener.Address()};
            // These are 128 bytes, which at 50 ms each would take more than 6 seconds. No single
            // byte is late; it is the request as a whole that passes the 300 ms.
            const std::string request = "GET / HTTP/1.1\r\nX-Slow: " + std::string(100, 'a') + "\r\n\r\n";
            bool ended = false;
            for (std::size_t sent = 0; !ended && sent < request.size(); ++sent) {
                line.Send(request.substr(sent, 1));
                ended = line.Ended(50ms);
            }
            // The connection has to be closed without any answer, hence a status of 0.
            cutOff += ended && line.Status() == 0 ? 1 : 0;
        });
    }
    for (auto& caller : callers) caller.join();
    EXPECT_EQ(cutOff, 3);
    EXPECT_THAT(small.Log(), testing::ElementsAre(HasSubstr("more than 300 ms")));
    EXPECT_EQ(Impatient("http://" + small.listener.Address(), "/"), 200);
}

TEST(ListenerLimits, AnEndingListenerFinishesTheAnswerUnderWayAndWaitsForNobodyElse) {
    auto small = std::make_unique<SmallListener>(ListenerLimits{});
    // The thread below needs a pointer of its own, since `small` gives up its pointer as it starts
    // to destroy the object.
    SmallListener* const ending = small.get();
    const Line busy{ending->listener.Address()};
    busy.Send("GET /held HTTP/1.1\r\n\r\n");
    ending->started.wait();
    std::vector<std::unique_ptr<Line>> silent;
    for (int i = 0; i < 20; ++i) silent.push_back(std::make_unique<Line>(ending->listener.Address()));
    // reset() waits for the held answer, so another thread has to release it. The object is still
    // there when it does: the listener goes first and cannot finish while `held` is set.
    std::thread release{[ending] {
        std::this_thread::sleep_for(100ms);
        ending->held = false;
    }};
    small.reset();
    release.join();
    EXPECT_EQ(busy.Status(), 200);
    // Looks without waiting: the silent connections have to be closed by the time the listener is
    // gone.
    for (const auto& line : silent) EXPECT_TRUE(line->Ended());
}

}  // namespace
}  // namespace keeneye::backend

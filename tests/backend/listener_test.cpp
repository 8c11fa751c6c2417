#include <array>
#include <atomic>
#include <chrono>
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
        sockaddr_in to{.sin_family = AF_INET,
                       .sin_port = htons(std::stoi(std::string{address.substr(address.rfind(':') + 1)})),
                       .sin_addr = {htonl(INADDR_LOOPBACK)},
                       .sin_zero = {}};
        if (connect(_socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) throw std::runtime_error{"connect"};
    }
    ~Line() { close(_socket); }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    /// False once the server has closed its end.
    bool Send(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// Whether the server has answered or closed, within `wait`.
    bool Ended(std::chrono::milliseconds wait = 0ms) const {
        pollfd entry{.fd = _socket, .events = POLLIN, .revents = 0};
        return poll(&entry, 1, static_cast<int>(wait.count())) > 0;
    }

    /// The HTTP status of what the server says before it closes, within a few seconds; 0 for nothing.
    int Status() const {
        std::string answer;
        std::array<char, 4096> chunk{};
        while (answer.size() < 12 && Ended(5s)) {
            const ssize_t got = recv(_socket, chunk.data(), chunk.size(), 0);
            if (got <= 0) break;
            answer.append(chunk.data(), static_cast<std::size_t>(got));
        }
        return answer.size() >= 12 ? std::stoi(answer.substr(9, 3)) : 0;
    }

private:
    int _socket;
};

/// What a caller with little patience gets: the status, or 0 when no answer came within a few seconds. Slow callers
/// used to hold it back for ten seconds or more.
int Impatient(const std::string& url, const std::string& path = "/api/version/") {
    httplib::Client client{url};
    client.set_connection_timeout(4s);
    client.set_read_timeout(4s);
    const auto result = client.Get(path);
    return result ? result->status : 0;
}

std::size_t ResidentBytes() {
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) * 1024;
    }
    return 0;
}

/// A listener of its own, with tight limits, whose answers wait while `held` is set.
class SmallListener {
public:
    explicit SmallListener(ListenerLimits limits)
        : listener{"127.0.0.1", 0,
                   [this](const Request& request) {
                       if (request.path == "/held") {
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

    std::vector<std::string> Log() {
        const std::scoped_lock lock{mutex};
        return log;
    }

    std::atomic<bool> held = true;
    std::latch started{1};
    std::mutex mutex;
    std::vector<std::string> log;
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
        for (std::size_t i = 0; !done; ++i) {
            for (const auto& line : slow) line->Send(request.substr(i % request.size(), 1));
            std::this_thread::sleep_for(100ms);
        }
    }};

    EXPECT_EQ(Impatient(game.url), 200);
    const json collected = game.Do("get_tree_gold");
    done = true;
    dribble.join();
    EXPECT_EQ(game.Profile(), collected);
}

TEST_F(Listener, HeadersPastTheirLimitsAreAnswered431) {
    const auto headers = [](int count, std::size_t length) {
        std::string head;
        for (int i = 0; i < count; ++i) head += fmt::format("X-{}: {}\r\n", i, std::string(length, 'a'));
        return head;
    };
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
            for (int j = 0; j < 1000; ++j) lines += "X-Filler: " + std::string(90, 'a') + "\r\n";
            bool open = line.Send("GET /api/version/ HTTP/1.1\r\n");
            for (int j = 0; open && j < 500; ++j) open = line.Send(lines);  // 50 MB
            cutShort += open ? 0 : 1;
        });
    }
    for (auto& flood : floods) flood.join();
    EXPECT_EQ(cutShort, 4);
    EXPECT_LT(ResidentBytes(), before + 16 * 1024 * 1024);
    EXPECT_EQ(Impatient(game.url), 200);
}

TEST_F(Listener, UnreadDownloadsHoldNoMemory) {
    const std::string pack(20 << 20, 'p');
    WriteFile(options.content_dir + "/packs/big", pack);
    const std::size_t before = ResidentBytes();
    std::vector<std::unique_ptr<Line>> readers;
    for (int i = 0; i < 20; ++i) {
        readers.push_back(std::make_unique<Line>(game.url));
        readers.back()->Send("GET /packs/android-1.0.0/big HTTP/1.1\r\n\r\n");
    }
    for (const auto& reader : readers) ASSERT_TRUE(reader->Ended(5s));  // The answers have begun.
    EXPECT_LT(ResidentBytes(), before + 16 * 1024 * 1024);
    EXPECT_EQ(Impatient(game.url), 200);
    readers.clear();
    EXPECT_EQ(game.Get("/packs/android-1.0.0/big").body, pack);
}

TEST(ListenerLimits, TooManyConnectionsCloseTheQuietestButNotOneBeingAnswered) {
    SmallListener small{{.max_connections = 8}};
    const std::string& address = small.listener.Address();
    const Line busy{address};
    busy.Send("GET /held HTTP/1.1\r\n\r\n");
    small.started.wait();
    std::vector<std::unique_ptr<Line>> silent;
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
            const std::string request = "GET / HTTP/1.1\r\nX-Slow: " + std::string(100, 'a') + "\r\n\r\n";
            bool ended = false;
            for (std::size_t sent = 0; !ended && sent < request.size(); ++sent) {
                line.Send(request.substr(sent, 1));
                ended = line.Ended(50ms);
            }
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
    SmallListener* const ending = small.get();
    const Line busy{ending->listener.Address()};
    busy.Send("GET /held HTTP/1.1\r\n\r\n");
    ending->started.wait();
    std::vector<std::unique_ptr<Line>> silent;
    for (int i = 0; i < 20; ++i) silent.push_back(std::make_unique<Line>(ending->listener.Address()));
    std::thread release{[ending] {
        std::this_thread::sleep_for(100ms);
        ending->held = false;
    }};
    small.reset();
    release.join();
    EXPECT_EQ(busy.Status(), 200);
    for (const auto& line : silent) EXPECT_TRUE(line->Ended());
}

}  // namespace
}  // namespace keeneye::backend

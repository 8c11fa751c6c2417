#include "backend/http_listener.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>

#include "backend/limit_report.h"

namespace keeneye::backend {
namespace {

using Clock = std::chrono::steady_clock;

/// How many answers are worked out at once. Reading and writing go on beside them, a thread to each connection.
constexpr int kAnswering = 4;
/// How long a caller may leave its answer unread before it is given up.
constexpr auto kWriteSilence = std::chrono::seconds{10};
/// A chunked or compressed body is framed in more bytes than it holds, but never in this many.
constexpr std::size_t kMaxBytesAfterHead = 2 * kMaxBodyBytes;
/// After a 431, what the caller sent meanwhile is read away for a moment, so that closing does not reset the answer
/// away before it is read.
constexpr auto kLinger = std::chrono::milliseconds{200};
constexpr std::size_t kMaxLingerBytes = 1 << 20;
constexpr auto kFreeThreadLife = std::chrono::seconds{10};

/// What a file is read in, as its caller takes it.
constexpr std::size_t kFileChunkBytes = 64 * 1024;

constexpr std::string_view kNoSuchFile = R"({"status":1,"error_message":"No such pack"})";
constexpr std::string_view kHeadTooLarge = R"({"status":1,"error_message":"The request's headers are too large"})";

/// The library's default would let two servers share a port without either noticing.
void AllowRestartOnSamePort(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// Waits until `socket` can be read or written, or until `until`. A closed or failed socket counts as ready.
bool WaitFor(socket_t socket, short events, Clock::time_point until) {
    pollfd entry{.fd = socket, .events = events, .revents = 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        const int ready = poll(&entry, 1, static_cast<int>(std::max<decltype(left)>(left, 0)));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

bool Retry() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

void Describe(const sockaddr_storage& address, std::string& ip, int& port) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &inet.sin_addr, text.data(), text.size());
        port = ntohs(inet.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& inet6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &inet6.sin6_addr, text.data(), text.size());
        port = ntohs(inet6.sin6_port);
    }
    ip = text.data();
}

/// The library hands each accepted socket to `process_and_close_socket` at once, on the accepting thread.
class RunAtOnce final : public httplib::TaskQueue {
public:
    explicit RunAtOnce(std::function<void()> onIdle) : _onIdle{std::move(onIdle)} {}

    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
    void on_idle() override { _onIdle(); }

private:
    std::function<void()> _onIdle;
};

/// One report for each limit the listener keeps, by the log it tells.
class LimitReports {
public:
    enum Limit { Connections, Deadline, Headers, Limits };

    explicit LimitReports(HttpListener::Log log) : _log{std::move(log)} {}

    void Reached(Limit limit, std::string_view what) {
        _reports.at(limit).Reached(_log, Clock::now().time_since_epoch(), what);
    }

private:
    const HttpListener::Log _log;
    std::array<LimitReport, Limits> _reports;
};

struct Connection {
    explicit Connection(socket_t accepted) : socket{accepted} {}

    void Touch() { lastHeard = Clock::now().time_since_epoch().count(); }
    /// Whom to close first when there are too many: one that is not being answered, and then the one quiet longest.
    bool QuieterThan(const Connection& other) const {
        if (answering != other.answering) return !answering;
        return lastHeard < other.lastHeard;
    }

    const socket_t socket;
    const Clock::time_point opened = Clock::now();
    std::atomic<Clock::rep> lastHeard = opened.time_since_epoch().count();
    std::atomic<bool> answering = false;

    // Guarded by the server's mutex.
    bool closing = false;   ///< It has been told to stop.
    bool finished = false;  ///< Its socket is closed.
};

/// Runs each piece of work on a thread of its own at once, on one that is free if there is one. A thread that has
/// been free for a while ends.
class Threads {
public:
    ~Threads() { Stop(); }

    void Run(std::function<void()> work) {
        const std::scoped_lock lock{_mutex};
        JoinRetired();
        _work.push_back(std::move(work));
        if (_free < _work.size()) {
            _threads.emplace_front();
            _threads.front() = std::thread{[this, self = _threads.begin()] { Serve(self); }};
        } else {
            _wake.notify_one();
        }
    }

    /// Joins the threads that have ended for want of work.
    void Tidy() {
        const std::scoped_lock lock{_mutex};
        JoinRetired();
    }

    /// Finishes the work under way and the work waiting.
    void Stop() {
        {
            const std::scoped_lock lock{_mutex};
            _stopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads) {
            if (thread.joinable()) thread.join();
        }
        _threads.clear();
        _retired.clear();
    }

private:
    using Place = std::list<std::thread>::iterator;

    void Serve(Place self) {
        std::unique_lock lock{_mutex};
        for (;;) {
            ++_free;
            _wake.wait_for(lock, kFreeThreadLife, [&] { return _stopping || !_work.empty(); });
            --_free;
            if (_work.empty()) break;
            const std::function<void()> work = std::move(_work.front());
            _work.pop_front();
            lock.unlock();
            work();
            lock.lock();
        }
        if (!_stopping) _retired.push_back(self);
    }

    /// Needs the mutex.
    void JoinRetired() {
        for (const Place place : _retired) {
            place->join();
            _threads.erase(place);
        }
        _retired.clear();
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _work;
    std::size_t _free = 0;
    bool _stopping = false;
    std::list<std::thread> _threads;
    std::vector<Place> _retired;
};

/// A few answers are worked out at once, and the callers who wait for one get it in the order they came.
class Turns {
public:
    explicit Turns(int count) : _free{count} {}

    void Take() {
        std::unique_lock lock{_mutex};
        if (_free > 0 && _waiting.empty()) {
            --_free;
            return;
        }
        Waiter me;
        _waiting.push_back(&me);
        me.woken.wait(lock, [&] { return me.admitted; });
    }

    void Give() {
        const std::scoped_lock lock{_mutex};
        if (_waiting.empty()) {
            ++_free;
            return;
        }
        Waiter& next = *_waiting.front();
        _waiting.pop_front();
        next.admitted = true;
        next.woken.notify_one();
    }

private:
    struct Waiter {
        std::condition_variable woken;
        bool admitted = false;
    };

    std::mutex _mutex;
    int _free;
    std::deque<Waiter*> _waiting;
};

/// The connection whose request is being answered on this thread: the library hands its handlers no more than the
/// request.
thread_local Connection* tConnection = nullptr;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

/// One request's bytes, all by one deadline: first the head, which is read and checked here before the library
/// sees it, and then the body. The answer is written as fast as the caller takes it.
class Exchange final : public httplib::Stream {
public:
    enum class Head { Complete, TooLarge, Cut };

    Exchange(Connection& connection, const ListenerLimits& limits)
        : _connection{connection}, _limits{limits}, _deadline{connection.opened + limits.request_deadline} {}

    Head ReadHead() {
        std::size_t lineStart = 0;
        std::size_t lines = 0;
        for (std::size_t scanned = 0;;) {
            for (; scanned < _buffer.size(); ++scanned) {
                if (_buffer[scanned] != '\n') continue;
                const std::size_t length = scanned - lineStart;
                if (length > _limits.max_header_line) return Head::TooLarge;
                if (length == 0 || (length == 1 && _buffer[lineStart] == '\r')) return Head::Complete;
                if (++lines > _limits.max_header_count + 1) return Head::TooLarge;  // The request line is one too.
                lineStart = scanned + 1;
            }
            if (_buffer.size() - lineStart > _limits.max_header_line || _buffer.size() >= _limits.max_head_bytes) {
                return Head::TooLarge;
            }
            if (!Receive(_limits.max_head_bytes - _buffer.size())) return Head::Cut;
        }
    }

    /// Whether the request was cut off at its deadline.
    bool Late() const { return _late; }

    bool is_readable() const override {
        return _position < _buffer.size() || WaitFor(_connection.socket, POLLIN, _deadline);
    }

    bool is_writable() const override { return WaitFor(_connection.socket, POLLOUT, Clock::now() + kWriteSilence); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (_position == _buffer.size()) {
            _buffer.clear();
            _position = 0;
            if (_afterHead >= kMaxBytesAfterHead || !Receive(kMaxBytesAfterHead - _afterHead)) return -1;
            _afterHead += _buffer.size();
        }
        const std::size_t count = std::min(size, _buffer.size() - _position);
        std::memcpy(bytes, _buffer.data() + _position, count);
        _position += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        std::size_t sent = 0;
        while (sent < size) {
            if (!is_writable()) return -1;
            const ssize_t count = send(_connection.socket, bytes + sent, size - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (count < 0 && Retry()) continue;
            if (count <= 0) return -1;
            sent += static_cast<std::size_t>(count);
            _connection.Touch();
        }
        return static_cast<ssize_t>(sent);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getpeername(_connection.socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            Describe(address, ip, port);
        }
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(_connection.socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            Describe(address, ip, port);
        }
    }

    socket_t socket() const override { return _connection.socket; }

private:
    /// Appends up to `most` bytes to the buffer, once some have come before the deadline.
    bool Receive(std::size_t most) {
        std::array<char, 4096> chunk;  // NOLINT(cppcoreguidelines-pro-type-member-init): filled by recv
        for (;;) {
            if (!WaitFor(_connection.socket, POLLIN, _deadline)) {
                _late = Clock::now() >= _deadline;
                return false;
            }
            const ssize_t count = recv(_connection.socket, chunk.data(), std::min(chunk.size(), most), MSG_DONTWAIT);
            if (count < 0 && Retry()) continue;
            if (count <= 0) return false;
            _buffer.append(chunk.data(), static_cast<std::size_t>(count));
            _connection.Touch();
            return true;
        }
    }

    Connection& _connection;
    const ListenerLimits& _limits;
    const Clock::time_point _deadline;
    std::string _buffer;
    std::size_t _position = 0;
    std::size_t _afterHead = 0;
    bool _late = false;
};

}  // namespace

/// The library's parsing and answering, with reading and writing of its own: each connection on a thread of its own,
/// one request to each, by a deadline, with a limit on the head, and with the quietest closed when too many are open.
class HttpListener::Server : httplib::Server {
public:
    Server(const std::string& host, int port, HttpListener::Handler handler, HttpListener::Log log,
           const ListenerLimits& limits)
        : _handler{std::move(handler)}, _limits{limits}, _reports{std::move(log)} {
        // Threads that ended are joined when the next caller comes, or else within a second.
        new_task_queue = [this] { return std::make_unique<RunAtOnce>([this] { _threads.Tidy(); }).release(); };
        set_idle_interval(1);
        set_tcp_nodelay(true);
        set_socket_options(AllowRestartOnSamePort);
        set_payload_max_length(kMaxBodyBytes);
        Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, Method::Get, {}, response);
        });
        Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                          const httplib::ContentReader& reader) { AnswerPost(request, reader, response); });

        const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        if (bound < 0) {
            throw std::runtime_error{fmt::format(
                "Cannot listen on {} port {}: it is taken, or not an address of this machine.", host, port)};
        }
        ::listen(svr_sock_, SOMAXCONN);  // The library queues only five callers.
        _address =
            host.find(':') == host.npos ? fmt::format("{}:{}", host, bound) : fmt::format("[{}]:{}", host, bound);

        _thread = std::thread{[this] {
            listen_after_bind();
            _ended = true;
        }};
        while (!is_running() && !_ended) std::this_thread::yield();  // A stop before this point would be missed.
    }

    ~Server() override {
        stop();
        _thread.join();  // No connection comes after this.
        std::list<std::unique_ptr<Connection>> connections;
        {
            const std::scoped_lock lock{_mutex};
            for (const auto& connection : _connections) {
                if (!connection->finished) shutdown(connection->socket, SHUT_RD);
            }
            connections.swap(_connections);
        }
        _threads.Stop();
    }

    const std::string& Address() const { return _address; }

private:
    /// On the accepting thread.
    bool process_and_close_socket(socket_t socket) override {
        const std::scoped_lock lock{_mutex};
        std::erase_if(_connections, [](const auto& connection) { return connection->finished; });
        MakeRoom();
        Connection& connection = *_connections.emplace_back(std::make_unique<Connection>(socket));
        try {
            _threads.Run([this, &connection] { Serve(connection); });
        } catch (const std::system_error&) {
            close(socket);
            _connections.pop_back();
            return false;
        }
        return true;
    }

    /// Closes the quietest connection when no more may be open. Needs the mutex.
    void MakeRoom() {
        std::size_t open = 0;
        Connection* quietest = nullptr;
        for (const auto& connection : _connections) {
            if (connection->finished || connection->closing) continue;
            ++open;
            if (!quietest || connection->QuieterThan(*quietest)) quietest = connection.get();
        }
        if (open < _limits.max_connections || !quietest) return;
        quietest->closing = true;
        shutdown(quietest->socket, SHUT_RDWR);
        _reports.Reached(
            LimitReports::Connections,
            fmt::format("{} connections were open, the most there may be, so the quietest was closed", open));
    }

    void Serve(Connection& connection) {
        tConnection = &connection;
        Exchange exchange{connection, _limits};
        switch (exchange.ReadHead()) {
            case Exchange::Head::Complete: {
                bool closed = false;
                process_request(exchange, true, closed, AskForPlainAnswer);
                break;
            }
            case Exchange::Head::TooLarge: RefuseHead(exchange); break;
            case Exchange::Head::Cut: break;
        }
        if (exchange.Late()) {
            _reports.Reached(LimitReports::Deadline,
                             fmt::format("A caller took more than {} ms to send its request, so it was cut off",
                                         _limits.request_deadline.count()));
        }
        const std::scoped_lock lock{_mutex};
        close(connection.socket);
        connection.finished = true;
    }

    void RefuseHead(Exchange& exchange) {
        _reports.Reached(LimitReports::Headers, "A request's headers passed their limits, so it was answered 431");
        const std::string answer = fmt::format(
            "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Type: application/json; charset=utf-8\r\n"
            "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
            kHeadTooLarge.size(), kHeadTooLarge);
        if (exchange.write(answer.data(), answer.size()) < 0) return;
        shutdown(exchange.socket(), SHUT_WR);
        const auto until = Clock::now() + kLinger;
        std::array<char, 4096> sink;  // NOLINT(cppcoreguidelines-pro-type-member-init): filled by recv
        for (std::size_t drained = 0; drained < kMaxLingerBytes && WaitFor(exchange.socket(), POLLIN, until);) {
            const ssize_t count = recv(exchange.socket(), sink.data(), sink.size(), MSG_DONTWAIT);
            if (count < 0 && Retry()) continue;
            if (count <= 0) break;
            drained += static_cast<std::size_t>(count);
        }
    }

    /// The library compresses at its slowest setting, which takes far longer than sending the answer as it is.
    static void AskForPlainAnswer(httplib::Request& request) {
        request.headers.erase("Accept-Encoding");
        request.ranges.clear();
    }

    void AnswerPost(const httplib::Request& request, const httplib::ContentReader& reader,
                    httplib::Response& response) {
        // The library's own limit sees neither chunked nor compressed bodies.
        std::string body;
        const bool complete = !request.is_multipart_form_data() && reader([&](const char* data, std::size_t size) {
            body.append(data, size);
            return body.size() <= kMaxBodyBytes;
        });
        if (complete || body.size() > kMaxBodyBytes) {
            Answer(request, Method::Post, std::move(body), response);
        } else {
            response.status = std::max(response.status, static_cast<int>(HttpStatus::BadRequest));
        }
    }

    void Answer(const httplib::Request& request, Method method, std::string body, httplib::Response& response) {
        const std::string host = request.get_header_value("Host");
        const Turn turn{_answering};
        Response answer = _handler({.method = method,
                                    .path = request.path,
                                    .host = host.empty() ? _address : host,
                                    .authorization = request.get_header_value("Authorization"),
                                    .body = std::move(body),
                                    .peer = request.remote_addr});
        response.status = static_cast<int>(answer.status);
        if (answer.file.empty()) {
            response.body = std::move(answer.body);
            response.set_header("Content-Type", answer.content_type);
        } else {
            SendFile(answer.file, answer.content_type, response);
        }
    }

    static void SendFile(const std::string& path, const std::string& contentType, httplib::Response& response) {
        struct Reading {
            std::ifstream file;
            std::array<char, kFileChunkBytes> chunk;
        };
        auto reading = std::make_shared<Reading>();
        reading->file.open(path, std::ios::binary);
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (!reading->file || error) {
            response.status = static_cast<int>(HttpStatus::NotFound);
            response.set_content(std::string{kNoSuchFile}, "application/json; charset=utf-8");
            return;
        }
        response.set_content_provider(
            size, contentType, [reading](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                Reading& at = *reading;
                at.file.seekg(static_cast<std::streamoff>(offset));
                at.file.read(at.chunk.data(), static_cast<std::streamsize>(std::min(length, at.chunk.size())));
                const std::streamsize count = at.file.gcount();
                return count > 0 && sink.write(at.chunk.data(), static_cast<std::size_t>(count));
            });
    }

    /// One of the answers that may be worked out at once, for the connection on this thread.
    struct Turn {
        explicit Turn(Turns& answering) : answering{answering} {
            tConnection->answering = true;
            answering.Take();
        }
        ~Turn() {
            answering.Give();
            tConnection->Touch();
            tConnection->answering = false;
        }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        Turns& answering;
    };

    HttpListener::Handler _handler;
    const ListenerLimits _limits;
    LimitReports _reports;
    Turns _answering{kAnswering};
    std::string _address;
    std::atomic<bool> _ended = false;
    std::thread _thread;

    std::mutex _mutex;  ///< Guards what follows, and the closing of each connection's socket.
    std::list<std::unique_ptr<Connection>> _connections;
    Threads _threads;  ///< Last, so that its threads end before what they use.
};

HttpListener::HttpListener(const std::string& host, int port, Handler handler, Log log, ListenerLimits limits)
    : _server{std::make_unique<Server>(host, port, std::move(handler), std::move(log), limits)} {}

HttpListener::~HttpListener() = default;

const std::string& HttpListener::Address() const {
    return _server->Address();
}

}  // namespace keeneye::backend

#include "backend/http_listener.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <boost/asio.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <zlib.h>

#include "backend/api/limits.h"
#include "backend/limit_report.h"

namespace keeneye::backend {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using boost::system::error_code;

constexpr int kRetryAfterSeconds = 1;

/// How long a caller may leave its answer unread before it is given up.
constexpr auto kWriteSilence = std::chrono::seconds{10};
/// A chunked body is framed in more bytes than it holds, but never in this many.
constexpr std::size_t kMaxBytesAfterHead = 2 * kMaxBodyBytes;
/// After an answer, what the caller sent meanwhile is read away for a moment, so that closing does not reset the
/// answer away before it is read.
constexpr auto kLinger = std::chrono::milliseconds{200};
constexpr std::size_t kMaxLingerBytes = 1 << 20;
/// An accept that failed, for want of descriptors or memory, is tried again after this.
constexpr auto kAcceptPause = std::chrono::milliseconds{100};
/// A connection may hold its socket and a pack's file; the database and the process keep a few more.
constexpr rlim_t kDescriptorsPerConnection = 2;
constexpr rlim_t kSpareDescriptors = 64;

/// What a file is read in, as its caller takes it.
constexpr std::size_t kFileChunkBytes = 64 * 1024;
constexpr std::size_t kReadChunkBytes = 16 * 1024;

constexpr std::string_view kJson = "application/json; charset=utf-8";

std::string Refusal(std::string_view message) {
    return fmt::format(R"({{"status":1,"error_message":"{}"}})", message);
}

std::string_view View(boost::beast::string_view text) {
    return {text.data(), text.size()};
}

enum class Head { Complete, TooLarge, Incomplete };

/// How far the head of a request has been looked at, so that each read looks only at the bytes that it brought.
struct HeadScan {
    std::size_t scanned = 0;
    std::size_t lineStart = 0;
    std::size_t lines = 0;
};

/// Whether `bytes` begin with a whole head within the limits: the request line, the header lines, and a blank line.
/// `scan` carries on from the bytes that the call before looked at, of which `bytes` begin with the same.
Head ScanHead(std::string_view bytes, const ListenerLimits& limits, HeadScan& scan) {
    bytes = bytes.substr(0, limits.max_head_bytes);
    for (; scan.scanned < bytes.size(); ++scan.scanned) {
        if (bytes[scan.scanned] != '\n') continue;
        const std::size_t length = scan.scanned - scan.lineStart;
        if (length > limits.max_header_line) return Head::TooLarge;
        if (length == 0 || (length == 1 && bytes[scan.lineStart] == '\r')) return Head::Complete;
        if (++scan.lines > limits.max_header_count + 1) return Head::TooLarge;  // The request line is one too.
        scan.lineStart = scan.scanned + 1;
    }
    if (bytes.size() - scan.lineStart > limits.max_header_line || bytes.size() >= limits.max_head_bytes) {
        return Head::TooLarge;
    }
    return Head::Incomplete;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// The path of a request's target, without its query, with "%xx" turned into its byte.
std::string PathOf(std::string_view target) {
    target = target.substr(0, target.find('?'));
    std::string path;
    path.reserve(target.size());
    for (std::size_t i = 0; i < target.size(); ++i) {
        const int high = target[i] == '%' && i + 2 < target.size() ? HexDigit(target[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(target[i + 2]) : -1;
        if (low >= 0) {
            path += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            path += target[i];
        }
    }
    return path;
}

/// A gzip or deflate body, unpacked; nothing when it is damaged, and one byte past `most` when it unpacks to more.
std::optional<std::string> Inflate(std::string_view packed, std::size_t most) {
    z_stream stream{};
    constexpr int kAnyHeader = 15 + 32;  // The largest window, and a gzip or zlib header, whichever it is.
    if (inflateInit2(&stream, kAnyHeader) != Z_OK) return std::nullopt;
    std::string body(most + 1, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(body.data());
    stream.avail_out = static_cast<uInt>(body.size());
    const int result = inflate(&stream, Z_FINISH);
    const std::size_t size = body.size() - stream.avail_out;
    inflateEnd(&stream);
    if (result != Z_STREAM_END && !(result == Z_BUF_ERROR && stream.avail_out == 0)) return std::nullopt;
    body.resize(size);
    return body;
}

/// Whether the caller has closed its end, or its connection has failed: then nobody waits for the answer.
bool CallerLeft(int socket) {
    char byte = 0;
    const ssize_t peeked = recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

/// One report for each limit the listener keeps, by the log it tells.
class LimitReports {
public:
    enum Limit { Connections, Deadline, Headers, Busy, Limits };

    explicit LimitReports(HttpListener::Log log) : _log{std::move(log)} {}

    void Reached(Limit limit, std::string_view what) {
        _reports.at(limit).Reached(_log, Clock::now().time_since_epoch(), what);
    }

private:
    const HttpListener::Log _log;
    std::array<LimitReport, Limits> _reports;
};

enum class Stage {
    Reading,
    Waiting,    ///< Read whole, and waiting for a turn to be answered.
    Answering,  ///< Its answer is being worked out, so its socket stays open.
    Writing,
    Lingering,
    Closed,
};

/// One caller's connection. It carries one request and its answer, and then closes.
struct Connection {
    Connection(tcp::socket accepted, const ListenerLimits& limits)
        : socket{std::move(accepted)}, timer{socket.get_executor()} {
        parser.header_limit(static_cast<std::uint32_t>(limits.max_head_bytes));
        parser.body_limit(kMaxBodyBytes);
        parser.eager(true);
    }

    bool Answered() const { return stage == Stage::Waiting || stage == Stage::Answering; }

    tcp::socket socket;
    asio::steady_timer timer;
    /// Each use of the timer has its own number, so that an old one that fires late does nothing.
    std::uint64_t timing = 0;
    const Clock::time_point opened = Clock::now();
    Clock::time_point lastHeard = opened;
    /// Moved on by the answering threads only from `Waiting` to `Answering`; otherwise on the loop's thread.
    std::atomic<Stage> stage = Stage::Reading;

    std::array<char, kReadChunkBytes> chunk{};
    std::string unparsed;  ///< What has come and the parser has not yet taken.
    bool headChecked = false;
    HeadScan headScan;
    std::size_t afterHead = 0;
    http::request_parser<http::string_body> parser;

    std::string out;
    std::ifstream file;
    std::uintmax_t fileLeft = 0;
    std::size_t drained = 0;
    std::list<std::shared_ptr<Connection>>::iterator place;
};

using ConnectionPtr = std::shared_ptr<Connection>;

/// The requests read whole that wait for their answer. They are taken in turns by address, and within an address by
/// caller, so that one who sends many waits for its own and nobody else's; each has a few places at most.
class Waiting {
public:
    struct Job {
        ConnectionPtr connection;
        Request request;
        std::string address;  ///< As the limits count it.
        std::string caller;   ///< The access token, or nothing.
    };

    explicit Waiting(const ListenerLimits& limits) : _limits{limits} {}

    /// False when there is no place for it, and nothing was kept.
    bool Add(Job&& job) {
        const std::scoped_lock lock{_mutex};
        if (_stopping || _count >= _limits.waiting) return false;
        auto place = std::ranges::find(_places, job.address, &Place::address);
        if (place == _places.end()) place = _places.insert(_places.end(), Place{.address = job.address});
        if (place->count >= _limits.waiting_from_an_address) return false;
        // A request without a token, such as a sign-in, is a caller of its own: nothing tells two apart.
        auto lane =
            job.caller.empty() ? place->lanes.end() : std::ranges::find(place->lanes, job.caller, &Lane::caller);
        if (lane == place->lanes.end()) lane = place->lanes.insert(place->lanes.end(), Lane{.caller = job.caller});
        if (!job.caller.empty() && lane->jobs.size() >= _limits.waiting_from_a_caller) {
            if (lane->jobs.empty()) place->lanes.erase(lane);
            if (place->lanes.empty()) _places.erase(place);
            return false;
        }
        lane->jobs.push_back(std::move(job));
        ++place->count;
        ++_count;
        _added.notify_one();
        return true;
    }

    /// The next job in turn, once there is one; nothing once stopped.
    std::optional<Job> Take() {
        std::unique_lock lock{_mutex};
        _added.wait(lock, [&] { return _stopping || _count > 0; });
        if (_stopping) return std::nullopt;
        const auto place = _places.begin();
        const auto lane = place->lanes.begin();
        Job job = std::move(lane->jobs.front());
        lane->jobs.pop_front();
        --place->count;
        --_count;
        if (lane->jobs.empty()) {
            place->lanes.erase(lane);
        } else {
            place->lanes.splice(place->lanes.end(), place->lanes, lane);
        }
        if (place->lanes.empty()) {
            _places.erase(place);
        } else {
            _places.splice(_places.end(), _places, place);
        }
        return job;
    }

    /// Forgets the job of a caller who has left.
    void Remove(const Connection& connection) {
        const std::scoped_lock lock{_mutex};
        for (auto place = _places.begin(); place != _places.end(); ++place) {
            for (auto lane = place->lanes.begin(); lane != place->lanes.end(); ++lane) {
                const auto job = std::ranges::find(lane->jobs, &connection,
                                                   [](const Job& waiting) { return waiting.connection.get(); });
                if (job == lane->jobs.end()) continue;
                lane->jobs.erase(job);
                --place->count;
                --_count;
                if (lane->jobs.empty()) place->lanes.erase(lane);
                if (place->lanes.empty()) _places.erase(place);
                return;
            }
        }
    }

    /// Lets every `Take` return nothing, and takes no more.
    void Stop() {
        {
            const std::scoped_lock lock{_mutex};
            _stopping = true;
            _places.clear();
            _count = 0;
        }
        _added.notify_all();
    }

private:
    struct Lane {
        std::string caller;
        std::deque<Job> jobs;
    };
    struct Place {
        std::string address;
        std::list<Lane> lanes;
        std::size_t count = 0;
    };

    const ListenerLimits& _limits;
    std::mutex _mutex;
    std::condition_variable _added;
    std::list<Place> _places;  ///< The next to be answered first.
    std::size_t _count = 0;
    bool _stopping = false;
};

/// How many connections the process has descriptors for, with `wanted` at most.
std::size_t ConnectionsWithin(std::size_t wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return wanted;
    const rlim_t room =
        limit.rlim_cur > 2 * kSpareDescriptors ? limit.rlim_cur - kSpareDescriptors : limit.rlim_cur / 2;
    return std::max<std::size_t>(1, std::min<std::size_t>(wanted, room / kDescriptorsPerConnection));
}

}  // namespace

/// One thread reads and writes every connection, one request to each, by a deadline and with a limit on the head;
/// a few others work out the answers, taking the requests in fair turns; and the quietest connection is closed when
/// too many are open.
class HttpListener::Server {
public:
    Server(const std::string& host, int port, HttpListener::Handler handler, HttpListener::Log log,
           const ListenerLimits& limits)
        : _handler{std::move(handler)},
          _limits{limits},
          _maxConnections{ConnectionsWithin(limits.max_connections)},
          _reports{std::move(log)} {
        Listen(host, port);
        for (int i = 0; i < limits.answering; ++i) _answering.emplace_back([this] { Answer(); });
        _loop = std::thread{[this] { _io.run(); }};
    }

    ~Server() {
        asio::post(_io, [this] { Stop(); });
        _waiting.Stop();
        for (std::thread& thread : _answering) thread.join();
        // What the answering threads handed over is written before the loop ends.
        asio::post(_io, [this] { _running.reset(); });
        _loop.join();
    }

    const std::string& Address() const { return _address; }

private:
    void Listen(const std::string& host, int port) {
        try {
            tcp::resolver resolver{_io};
            const auto endpoint =
                resolver.resolve(host, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service)
                    ->endpoint();
            _acceptor.open(endpoint.protocol());
            _acceptor.set_option(tcp::acceptor::reuse_address(true));
            _acceptor.bind(endpoint);
            _acceptor.listen(SOMAXCONN);
        } catch (const boost::system::system_error&) {
            throw std::runtime_error{fmt::format(
                "Cannot listen on {} port {}: it is taken, or not an address of this machine.", host, port)};
        }
        const int bound = _acceptor.local_endpoint().port();
        _address =
            host.find(':') == host.npos ? fmt::format("{}:{}", host, bound) : fmt::format("[{}]:{}", host, bound);
        Accept();
    }

    // Everything from here to `Answer` runs on the loop's thread.

    void Accept() {
        if (_connections.size() >= _maxConnections && !Quietest()) {
            _acceptPaused = true;  // Until a connection closes.
            return;
        }
        _acceptor.async_accept([this](const error_code& error, tcp::socket socket) {
            if (error == asio::error::operation_aborted || !_acceptor.is_open()) return;
            if (error) {
                // Out of descriptors or memory: the callers wait in the backlog meanwhile.
                _acceptPause.expires_after(kAcceptPause);
                _acceptPause.async_wait([this](const error_code& cancelled) {
                    if (!cancelled) Accept();
                });
                return;
            }
            MakeRoom();
            error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            auto connection = std::make_shared<Connection>(std::move(socket), _limits);
            connection->place = _connections.insert(_connections.end(), connection);
            Time(connection, connection->opened + _limits.request_deadline, [this](const ConnectionPtr& late) {
                if (late->stage != Stage::Reading) return;
                _reports.Reached(LimitReports::Deadline,
                                 fmt::format("A caller took more than {} ms to send its request, so it was cut off",
                                             _limits.request_deadline.count()));
                Close(late);
            });
            Read(connection);
            Accept();
        });
    }

    /// The connection to close for a new one: the one quiet longest of those whose request is not waiting.
    ConnectionPtr Quietest() const {
        ConnectionPtr quietest;
        for (const ConnectionPtr& connection : _connections) {
            if (connection->Answered()) continue;
            if (!quietest || connection->lastHeard < quietest->lastHeard) quietest = connection;
        }
        return quietest;
    }

    /// Closes the quietest connection when no more may be open.
    void MakeRoom() {
        if (_connections.size() < _maxConnections) return;
        const ConnectionPtr quietest = Quietest();
        if (!quietest) return;
        const std::size_t open = _connections.size();
        Close(quietest);
        _reports.Reached(
            LimitReports::Connections,
            fmt::format("{} connections were open, the most there may be, so the quietest was closed", open));
    }

    /// Calls `then` at `when`, unless the connection's timer is used again or it closes first.
    template <typename Then>
    void Time(const ConnectionPtr& connection, Clock::time_point when, Then then) {
        connection->timer.expires_at(when);
        connection->timer.async_wait(
            [connection, then, timing = ++connection->timing](const error_code& error) mutable {
                if (!error && connection->timing == timing && connection->stage != Stage::Closed) then(connection);
            });
    }

    void Read(const ConnectionPtr& connection) {
        connection->socket.async_read_some(asio::buffer(connection->chunk),
                                           [this, connection](const error_code& error, std::size_t count) {
                                               if (connection->stage != Stage::Reading) return;
                                               if (error) return Close(connection);  // Cut off before it was whole.
                                               connection->lastHeard = Clock::now();
                                               Received(connection, count);
                                           });
    }

    void Received(const ConnectionPtr& connection, std::size_t count) {
        Connection& at = *connection;
        at.unparsed.append(at.chunk.data(), count);
        if (!at.headChecked) {
            switch (ScanHead(at.unparsed, _limits, at.headScan)) {
                case Head::Incomplete: return Read(connection);
                case Head::TooLarge:
                    _reports.Reached(LimitReports::Headers,
                                     "A request's headers passed their limits, so it was answered 431");
                    return Send(connection, 431, Refusal("The request's headers are too large"));
                case Head::Complete: at.headChecked = true; break;
            }
        } else if ((at.afterHead += count) > kMaxBytesAfterHead) {
            return Send(connection, 413, Refusal("The body is too large"));
        }

        error_code error;
        for (;;) {
            const std::size_t taken = at.parser.put(asio::buffer(at.unparsed), error);
            at.unparsed.erase(0, taken);
            if (error || at.parser.is_done() || taken == 0) break;
        }
        if (error == http::error::body_limit) return Send(connection, 413, Refusal("The body is too large"));
        if (error && error != http::error::need_more) return Send(connection, 400, Refusal("The request is malformed"));
        if (at.parser.is_done()) return Complete(connection);
        if (at.parser.is_header_done() && at.afterHead == 0 && at.parser.get()[http::field::expect] == "100-continue") {
            // A few bytes, which a new connection's buffer always has room for.
            constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
            send(at.socket.native_handle(), kContinue.data(), kContinue.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        }
        Read(connection);
    }

    /// The request has come whole.
    void Complete(const ConnectionPtr& connection) {
        auto& message = connection->parser.get();
        const http::verb verb = message.method();
        if (verb != http::verb::get && verb != http::verb::post) {
            return Send(connection, 405, Refusal("Wrong method"));
        }
        const std::string_view encoding = View(message[http::field::content_encoding]);
        if (!encoding.empty() && encoding != "identity") {
            if (encoding != "gzip" && encoding != "deflate") {
                return Send(connection, 400, Refusal("The body's encoding is not known"));
            }
            auto body = Inflate(message.body(), kMaxBodyBytes);
            if (!body) return Send(connection, 400, Refusal("The body cannot be unpacked"));
            if (body->size() > kMaxBodyBytes) return Send(connection, 413, Refusal("The body is too large"));
            message.body() = std::move(*body);
        }
        if (CallerLeft(connection->socket.native_handle())) return Close(connection);

        error_code error;
        auto peer = connection->socket.remote_endpoint(error).address();
        if (peer.is_v6() && peer.to_v6().is_v4_mapped())
            peer = asio::ip::make_address_v4(asio::ip::v4_mapped, peer.to_v6());
        const std::string host{View(message[http::field::host])};
        Waiting::Job job{.connection = connection,
                         .request = {.method = verb == http::verb::get ? Method::Get : Method::Post,
                                     .path = PathOf(View(message.target())),
                                     .host = host.empty() ? _address : host,
                                     .authorization = std::string{View(message[http::field::authorization])},
                                     .body = std::move(message.body()),
                                     .peer = error ? std::string{} : peer.to_string()}};
        job.address = NetworkOf(job.request.peer);
        job.caller = job.request.authorization;
        connection->stage = Stage::Waiting;
        connection->timing++;  // The deadline is met.
        if (!_waiting.Add(std::move(job))) {
            connection->stage = Stage::Reading;
            _reports.Reached(LimitReports::Busy,
                             "Too many requests were waiting, from all callers or from one, so one was answered 503");
            return Send(connection, 503, Refusal("The server is busy; try again in a moment"));
        }
        WatchForLeaving(connection);
    }

    /// Forgets the request of a caller who leaves before its turn comes.
    void WatchForLeaving(const ConnectionPtr& connection) {
        connection->socket.async_wait(tcp::socket::wait_read, [this, connection](const error_code& error) {
            if (error || !CallerLeft(connection->socket.native_handle())) return;
            Stage waiting = Stage::Waiting;
            if (!connection->stage.compare_exchange_strong(waiting, Stage::Closed)) return;
            _waiting.Remove(*connection);
            Close(connection);
        });
    }

    /// Writes an answer that the answering threads worked out.
    void Answered(const ConnectionPtr& connection, Response&& answer) {
        if (connection->stage != Stage::Answering) return;
        error_code ignored;
        connection->socket.cancel(ignored);  // Nobody watches for leaving any more.
        connection->stage = Stage::Reading;  // So that `Send` may take it.
        if (answer.file.empty()) {
            return Send(connection, static_cast<int>(answer.status), std::move(answer.body), answer.content_type);
        }
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(answer.file, error);
        connection->file.open(answer.file, std::ios::binary);
        if (error || !connection->file) {
            connection->file = {};
            return Send(connection, 404, Refusal("No such pack"));
        }
        connection->fileLeft = size;
        Send(connection, static_cast<int>(answer.status), {}, answer.content_type, size);
    }

    /// Writes the answer's head and `body`, and then the file's `fileBytes` bytes when there is a file.
    void Send(const ConnectionPtr& connection, int status, std::string body, std::string_view contentType = kJson,
              std::optional<std::uintmax_t> fileBytes = std::nullopt) {
        Connection& at = *connection;
        at.stage = Stage::Writing;
        const auto reason = http::obsolete_reason(http::int_to_status(static_cast<unsigned>(status)));
        at.out = fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n{}Connection: close\r\n\r\n",
                             status, View(reason), contentType, fileBytes.value_or(body.size()),
                             status == 503 ? fmt::format("Retry-After: {}\r\n", kRetryAfterSeconds) : "");
        at.out += body;
        WriteOut(connection);
    }

    void WriteOut(const ConnectionPtr& connection) {
        Time(connection, Clock::now() + kWriteSilence, [this](const ConnectionPtr& silent) { Close(silent); });
        asio::async_write(
            connection->socket, asio::buffer(connection->out),
            [this, connection](const error_code& error, std::size_t) {
                if (connection->stage != Stage::Writing) return;
                if (error) return Close(connection);
                connection->lastHeard = Clock::now();
                if (connection->fileLeft == 0 || (_stopping && connection->file.is_open())) {
                    return Linger(connection);
                }
                Connection& at = *connection;
                at.out.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(at.fileLeft, kFileChunkBytes)));
                at.file.read(at.out.data(), static_cast<std::streamsize>(at.out.size()));
                if (at.file.gcount() <= 0) return Close(connection);  // It shrank meanwhile.
                at.out.resize(static_cast<std::size_t>(at.file.gcount()));
                at.fileLeft -= at.out.size();
                WriteOut(connection);
            });
    }

    /// Reads away what the caller sent meanwhile, for a moment, and then closes.
    void Linger(const ConnectionPtr& connection) {
        if (_stopping) return Close(connection);
        connection->stage = Stage::Lingering;
        error_code ignored;
        connection->socket.shutdown(tcp::socket::shutdown_send, ignored);
        Time(connection, Clock::now() + kLinger, [this](const ConnectionPtr& done) { Close(done); });
        Drain(connection);
    }

    void Drain(const ConnectionPtr& connection) {
        connection->socket.async_read_some(asio::buffer(connection->chunk),
                                           [this, connection](const error_code& error, std::size_t count) {
                                               if (connection->stage != Stage::Lingering) return;
                                               connection->drained += count;
                                               if (error || connection->drained >= kMaxLingerBytes) {
                                                   return Close(connection);
                                               }
                                               Drain(connection);
                                           });
    }

    /// Never while the connection is being answered.
    void Close(const ConnectionPtr& connection) {
        if (connection->place == _connections.end()) return;
        connection->stage = Stage::Closed;
        error_code ignored;
        connection->timer.cancel();
        connection->socket.close(ignored);
        _connections.erase(connection->place);
        connection->place = _connections.end();
        if (_acceptPaused && !_stopping) {
            _acceptPaused = false;
            Accept();
        }
    }

    /// Takes no more callers, closes every connection but those whose answer is under way, and lets the loop end
    /// once those are written.
    void Stop() {
        _stopping = true;
        error_code ignored;
        _acceptor.close(ignored);
        _acceptPause.cancel();
        for (auto it = _connections.begin(); it != _connections.end();) {
            const ConnectionPtr connection = *it++;
            Stage waiting = Stage::Waiting;
            connection->stage.compare_exchange_strong(waiting, Stage::Closed);
            const Stage stage = connection->stage;
            if (stage == Stage::Answering || (stage == Stage::Writing && !connection->file.is_open())) continue;
            Close(connection);
        }
    }

    /// On each answering thread.
    void Answer() {
        while (auto job = _waiting.Take()) {
            const ConnectionPtr& connection = job->connection;
            Stage waiting = Stage::Waiting;
            if (!connection->stage.compare_exchange_strong(waiting, Stage::Answering)) continue;  // Closed meanwhile.
            if (CallerLeft(connection->socket.native_handle())) {
                asio::post(_io, [this, connection] {
                    connection->stage = Stage::Reading;
                    Close(connection);
                });
                continue;
            }
            Response answer;
            try {
                answer = _handler(job->request);
            } catch (const std::exception&) {
                answer = {.body = Refusal("The server failed"), .status = HttpStatus::InternalError};
            }
            asio::post(_io, [this, connection, answer = std::move(answer)]() mutable {
                Answered(connection, std::move(answer));
            });
        }
    }

    HttpListener::Handler _handler;
    const ListenerLimits _limits;
    const std::size_t _maxConnections;
    LimitReports _reports;
    std::string _address;

    asio::io_context _io{1};
    asio::executor_work_guard<asio::io_context::executor_type> _running = asio::make_work_guard(_io);
    tcp::acceptor _acceptor{_io};
    asio::steady_timer _acceptPause{_io};
    std::list<ConnectionPtr> _connections;  ///< On the loop's thread.
    bool _stopping = false;                 ///< On the loop's thread.
    bool _acceptPaused = false;             ///< On the loop's thread.

    Waiting _waiting{_limits};
    std::vector<std::thread> _answering;
    std::thread _loop;
};

HttpListener::HttpListener(const std::string& host, int port, Handler handler, Log log, ListenerLimits limits)
    : _server{std::make_unique<Server>(host, port, std::move(handler), std::move(log), limits)} {}

HttpListener::~HttpListener() = default;

const std::string& HttpListener::Address() const {
    return _server->Address();
}

}  // namespace keeneye::backend

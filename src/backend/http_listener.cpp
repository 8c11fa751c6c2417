#include "backend/http_listener.h"

#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace keeneye::backend {
namespace {

constexpr std::size_t kWorkers = 4;
constexpr time_t kSilenceSeconds = 10;

/// The library's default would let two servers share a port without either noticing.
void AllowRestartOnSamePort(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

/// The library's server with one request per connection, and with an end that does not wait for silent callers.
class HttpListener::Server : httplib::Server {
public:
    Server(const std::string& host, int port, HttpListener::Handler handler) : _handler{std::move(handler)} {
        new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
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
        {
            const std::scoped_lock lock{_mutex};
            _stopping = true;
            for (const socket_t socket : _connections) shutdown(socket, SHUT_RD);
        }
        _thread.join();
    }

    const std::string& Address() const { return _address; }

private:
    bool process_and_close_socket(socket_t socket) override {
        const auto answerOnce = [this](httplib::Stream& stream) {
            bool closed = false;
            return process_request(stream, true, closed, AskForPlainAnswer);
        };
        const bool answered = Admit(socket) && httplib::detail::process_client_socket(socket, kSilenceSeconds, 0,
                                                                                      kSilenceSeconds, 0, answerOnce);
        const std::scoped_lock lock{_mutex};
        _connections.erase(socket);
        close(socket);
        return answered;
    }

    bool Admit(socket_t socket) {
        const std::scoped_lock lock{_mutex};
        return !_stopping && _connections.insert(socket).second;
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
        Response answer = _handler({.method = method,
                                    .path = request.path,
                                    .host = host.empty() ? _address : host,
                                    .authorization = request.get_header_value("Authorization"),
                                    .body = std::move(body),
                                    .peer = request.remote_addr});
        response.status = static_cast<int>(answer.status);
        response.body = std::move(answer.body);
        response.set_header("Content-Type", answer.content_type);
    }

    HttpListener::Handler _handler;
    std::string _address;
    std::atomic<bool> _ended = false;
    std::thread _thread;

    std::mutex _mutex;  ///< Guards what follows.
    std::set<socket_t> _connections;
    bool _stopping = false;
};

HttpListener::HttpListener(const std::string& host, int port, Handler handler)
    : _server{std::make_unique<Server>(host, port, std::move(handler))} {}

HttpListener::~HttpListener() = default;

const std::string& HttpListener::Address() const {
    return _server->Address();
}

}  // namespace keeneye::backend

#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "backend/api/message.h"

namespace keeneye::backend {

/// What one caller may take of the listener, so that slow, silent or flooding callers hold back nobody else.
struct ListenerLimits {
    /// Past this, a new caller closes the connection that has been quiet longest, of those whose request is not
    /// waiting for its answer; when every one is, new callers wait in the backlog. Fewer when the process has
    /// descriptors for fewer.
    std::size_t max_connections = 512;
    /// From connecting to the last byte of the body.
    std::chrono::milliseconds request_deadline{5000};
    /// The request line and each header line, and how many header lines there are. Past them the answer is 431.
    std::size_t max_header_line = 8 * 1024;
    std::size_t max_header_count = 100;
    std::size_t max_head_bytes = 16 * 1024;
    /// How many answers are worked out at once, on threads of their own. Reading and writing are done beside them,
    /// on one thread for every connection.
    int answering = 16;
    /// Requests read whole that may wait for their turn, from everyone, from one address, and with one access
    /// token. Past them the answer is 503 at once, with Retry-After.
    std::size_t waiting = 384;
    std::size_t waiting_from_an_address = 256;
    std::size_t waiting_from_a_caller = 4;
};

/// Accepts HTTP requests on a port and hands them to a function on its own threads, for as long as it lives. Callers
/// take turns by address, and within an address by access token, so that one who asks much waits only for itself.
/// A request whose caller has left before its turn is not handed on.
class HttpListener {
public:
    using Handler = std::function<Response(const Request&)>;
    using Log = std::function<void(const std::string& line)>;

    /// Port 0 takes any free one. Throws `std::runtime_error` when it cannot listen there. A limit that is reached
    /// is told to `log` at most once a minute.
    HttpListener(const std::string& host, int port, Handler handler, Log log = {}, ListenerLimits limits = {});
    /// Finishes the answers under way and waits for nobody else.
    ~HttpListener();

    /// "127.0.0.1:40123"
    const std::string& Address() const;

private:
    class Server;
    std::unique_ptr<Server> _server;
};

}  // namespace keeneye::backend

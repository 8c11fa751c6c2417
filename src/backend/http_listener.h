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
    /// Past this, a new caller closes the connection that has been quiet longest.
    std::size_t max_connections = 512;
    /// From connecting to the last byte of the body.
    std::chrono::milliseconds request_deadline{5000};
    /// The request line and each header line, and how many header lines there are. Past them the answer is 431.
    std::size_t max_header_line = 8 * 1024;
    std::size_t max_header_count = 100;
    std::size_t max_head_bytes = 16 * 1024;
};

/// Accepts HTTP requests on a port and hands them to a function on its own threads, for as long as it lives.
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

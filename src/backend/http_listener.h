#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/api/message.h"

namespace keeneye::backend {

/// Accepts HTTP requests on a port and hands them to a function on its own threads, for as long as it lives.
class HttpListener {
public:
    using Handler = std::function<Response(const Request&)>;

    /// Port 0 takes any free one. Throws `std::runtime_error` when it cannot listen there.
    HttpListener(const std::string& host, int port, Handler handler);
    /// Finishes the answers under way and waits for nobody else.
    ~HttpListener();

    /// "127.0.0.1:40123"
    const std::string& Address() const;

private:
    class Server;
    std::unique_ptr<Server> _server;
};

}  // namespace keeneye::backend

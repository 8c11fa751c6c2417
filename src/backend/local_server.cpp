#include "backend/local_server.h"

#include "backend/api/service.h"
#include "backend/http_listener.h"

namespace keeneye::backend {

class LocalServer::Impl {
public:
    explicit Impl(const ServerOptions& options)
        : service{options},
          listener{options.host, options.port, [this](const Request& request) { return service.Handle(request); },
                   options.log} {}

    Service service;
    HttpListener listener;  // Last, so that it stops before the service goes.
};

LocalServer::LocalServer(const ServerOptions& options) : _impl{std::make_unique<Impl>(options)} {}

LocalServer::~LocalServer() = default;

std::string LocalServer::Url() const {
    return "http://" + _impl->listener.Address();
}

void LocalServer::EditPlayer(const std::function<void(Player&)>& edit) {
    _impl->service.EditPlayer(edit);
}

}  // namespace keeneye::backend

/*
 * Joins the game's service to an HTTP listener, and checks the addresses that such a server may be
 * given. A request goes from the listener's threads through a lambda into the service, and the
 * response returns the same way. The URL check cuts its text into scheme, authority and path, and
 * the authority is cut again into host and port. These checks share no state and answer false to
 * malformed text.
 */
#include "backend/local_server.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <arpa/inet.h>

#include "backend/api/service.h"
#include "backend/http_listener.h"

namespace keeneye::backend {
namespace {

constexpr int kHighestPort = 65535;

bool IsAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// Dot-separated labels of letters, digits and inner hyphens, perhaps with the root's dot at the end.
bool IsHostName(std::string_view host) {
    constexpr std::size_t kLongestLabel = 63, kLongestName = 253;
    if (host.ends_with('.')) host.remove_suffix(1);
    if (host.empty() || host.size() > kLongestName) return false;
    // Also runs when start equals the size, so that the empty label after a leftover dot is seen:
    // "a.." loses one dot above, then gives "a" and "", and is refused.
    for (std::size_t start = 0; start <= host.size();) {
        const std::size_t end = std::min(host.find('.', start), host.size());
        const std::string_view label = host.substr(start, end - start);
        if (label.empty() || label.size() > kLongestLabel || label.front() == '-' || label.back() == '-' ||
            !std::ranges::all_of(label, [](char c) { return IsAlphanumeric(c) || c == '-'; })) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool IsBracketedAddress(std::string_view host) {
    if (host.size() < 2 || host.front() != '[' || host.back() != ']') return false;
    in6_addr address{};
    return inet_pton(AF_INET6, std::string{host.substr(1, host.size() - 2)}.c_str(), &address) == 1;
}

bool IsPort(std::string_view digits) {
    int port = 0;
    // Digits must fill the whole text, so "80x" and "" fail, and a number too large for an int
    // comes back as an error. A minus sign is parsed, but the range then refuses it.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    return error == std::errc{} && end == digits.data() + digits.size() && port >= 1 && port <= kHighestPort;
}

/// The characters of a path but "?" and "#", and "%" only before two hexadecimal digits.
bool IsPath(std::string_view path) {
    constexpr std::string_view kAllowed = "-._~!$&'()*+,;=:@/";
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '%') {
            if (i + 2 >= path.size() || !std::isxdigit(static_cast<unsigned char>(path[i + 1])) ||
                !std::isxdigit(static_cast<unsigned char>(path[i + 2]))) {
                return false;
            }
        } else if (!IsAlphanumeric(path[i]) && kAllowed.find(path[i]) == kAllowed.npos) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string WithSchemeInSmallLetters(std::string url) {
    // Without "://" the whole text is put in small letters; IsPublicUrl relies on this when it
    // passes the scheme alone.
    const std::size_t schemeEnd = std::min(url.find("://"), url.size());
    std::transform(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(schemeEnd), url.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return url;
}

bool IsPublicUrl(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == url.npos) return false;
    const std::string scheme = WithSchemeInSmallLetters(std::string{url.substr(0, schemeEnd)});
    if (scheme != "http" && scheme != "https") return false;
    const std::string_view rest = url.substr(schemeEnd + 3);
    const std::size_t pathStart = std::min(rest.find('/'), rest.size());
    // A query or user name fails here without a check of its own: "host?x" has no slash, so all of
    // it is taken for the host, where "?" is not allowed.
    return IsAuthority(rest.substr(0, pathStart)) && IsPath(rest.substr(pathStart));
}

bool IsAuthority(std::string_view authority) {
    const std::size_t portStart = authority.rfind(':');
    // A colon inside brackets belongs to the address: in "[::1]" a "]" follows the last colon, so
    // there is no port, while "[::1]:8443" has one.
    const bool hasPort = portStart != authority.npos && authority.find(']', portStart) == authority.npos;
    const std::string_view host = hasPort ? authority.substr(0, portStart) : authority;
    return (IsHostName(host) || IsBracketedAddress(host)) && (!hasPort || IsPort(authority.substr(portStart + 1)));
}

class LocalServer::Impl {
public:
    // The service must be built before the listener, whose threads may call the lambda as soon as
    // it listens.
    explicit Impl(const ServerOptions& options)
        : service{options},
          listener{options.host, options.port, [this](const Request& request) { return service.Handle(request); },
                   options.log} {}

    Service service;
    HttpListener listener;  // Last, so that it stops before the service goes.
};

LocalServer::LocalServer(const ServerOptions& options) : _impl{std::make_unique<Impl>(options)} {}

// Defined here, where Impl is complete, because the unique_ptr has to delete it.
LocalServer::~LocalServer() = default;

std::string LocalServer::Url() const {
    return "http://" + _impl->listener.Address();
}

void LocalServer::EditPlayer(const std::function<void(Player&)>& edit) {
    _impl->service.EditPlayer(edit);
}

}  // namespace keeneye::backend

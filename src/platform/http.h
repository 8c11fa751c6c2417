#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace keeneye::platform {

/// A transfer that makes no progress for this long ends with a network error.
inline constexpr Seconds kStallTimeout{15};

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// A longer answer is a network error.
    std::size_t maxAnswerBytes = std::size_t{8} << 20;
};

struct HttpResponse {
    int status = 0;  ///< 0 when no whole answer came.
    std::string body;
    std::string error;  ///< Why the transfer failed, for the log; empty when it did not.
    /// False when the request never left this machine, as when no connection could be made: then the server cannot
    /// have acted on it. A request that went out may have been acted on, whatever became of its answer.
    bool wasSent = true;

    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status >= 300; }
    bool Failed() const { return IsNetworkError() || IsHttpError(); }
};

/// A request on its way. Destroying it cancels it.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    virtual bool IsDone() const = 0;
    /// The share of the answer that has arrived, from 0 to 1.
    virtual float Progress() const = 0;
    /// Valid once the transfer is done.
    virtual HttpResponse& Response() = 0;
};

/// An HTTP client that never blocks. It speaks http and https only, and follows no redirect.
class Http {
public:
    virtual ~Http() = default;

    virtual std::unique_ptr<HttpTransfer> Send(HttpRequest request) = 0;
    /// Moves every transfer along; called once a frame. True while any is under way.
    virtual bool Poll() = 0;
    /// Sleeps until `Poll` has something to do or the time is up; a client that cannot tell returns at once.
    virtual void WaitForTraffic(Seconds /*timeout*/) {}
};

}  // namespace keeneye::platform

#pragma once

#include <memory>

#include "platform/http.h"

namespace keeneye::platform {

/// The HTTP client, on libcurl's multi interface. Requests wait until libcurl is open, which begins when the first of
/// them is polled; the game's first frame is out by then.
class CurlHttp final : public Http {
public:
    /// Stalls are timed by the clock.
    explicit CurlHttp(const Clock& clock);

    std::unique_ptr<HttpTransfer> Send(HttpRequest request) override;
    bool Poll() override;
    void WaitForTraffic(Seconds timeout) override;

private:
    struct Pool;
    class Transfer;

    const Clock& _clock;
    std::shared_ptr<Pool> _pool;  ///< Shared with the transfers, which may outlive the client.
};

}  // namespace keeneye::platform

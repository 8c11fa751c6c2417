#pragma once

#include <functional>
#include <limits>

#include "platform/http.h"

namespace keeneye::platform {

/// What becomes of a request.
struct Reply {
    enum class Kind { FromServer, Canned, Stalled };

    /// The server answers, as it does when no test steps in.
    static Reply FromServer() { return {}; }
    /// The server never sees the request.
    static Reply With(int status, std::string body = {});
    static Reply NoNetwork();
    /// Nothing comes until `kStallTimeout` has passed on the virtual clock, and then a network error.
    static Reply Stall() { return {.kind = Kind::Stalled}; }
    /// The server does its work, but its answer waits for `TestHttp::Release`.
    static Reply Held() { return {.held = true}; }
    /// The server does its work, and its answer is changed on the way.
    static Reply Edited(std::function<void(HttpResponse&)> edit) { return {.edit = std::move(edit)}; }
    /// The server does its work, and then the connection breaks before its answer is through.
    static Reply Cut();

    Kind kind = Kind::FromServer;
    HttpResponse response;
    std::function<void(HttpResponse&)> edit;
    bool held = false;
};

/// The real client made deterministic: `Poll` finishes the transfers one by one, in the order they were sent.
/// Addresses off this machine are never tried.
class TestHttp final : public Http {
public:
    using Hook = std::function<Reply(const HttpRequest&)>;
    static constexpr int kAlways = std::numeric_limits<int>::max();

    explicit TestHttp(const Clock& clock);
    ~TestHttp() override;

    /// Decides the fate of the next `times` requests whose address holds `urlPiece`. The newest rule wins.
    void Intercept(std::string urlPiece, Reply reply, int times = kAlways);
    void Intercept(std::string urlPiece, Hook hook, int times = kAlways);
    /// Drops the rules made for `urlPiece`.
    void Restore(std::string_view urlPiece);
    /// Lets every answer held so far through at the next `Poll`.
    void Release();

    /// The requests sent so far whose address holds `urlPiece`, oldest first.
    std::vector<HttpRequest> Requests(std::string_view urlPiece = {}) const;
    void ClearRequests() { _requests.clear(); }

    std::unique_ptr<HttpTransfer> Send(HttpRequest request) override;
    bool Poll() override;

private:
    struct Exchange;
    class Transfer;
    class Wire;

    struct Rule {
        std::string urlPiece;
        Hook hook;
        int timesLeft;
    };

    Reply ReplyTo(const HttpRequest& request);
    void Advance(Exchange& exchange);

    const Clock& _clock;
    std::unique_ptr<Wire> _wire;
    std::vector<Rule> _rules;
    std::vector<HttpRequest> _requests;
    std::vector<std::weak_ptr<Exchange>> _underWay;
};

}  // namespace keeneye::platform

/*
 * Answers the game's requests by rules, and passes those that match none to a real server on this
 * machine. Send picks the reply and records the request, but the answer is filled in by a later
 * Poll, through Advance. The caller's Transfer and the list of requests under way share one
 * Exchange; the list holds it weakly, so dropping the Transfer abandons the request. A held reply
 * has its answer but is not done until Release and another Poll.
 */
#include "support/test_http.h"

#include <optional>

#include "platform/desktop/curl_http.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/url.h"

namespace keeneye::platform {

Reply Reply::With(int status, std::string body) {
    Reply reply{.kind = Kind::Canned, .response = {status, std::move(body)}};
    if (reply.response.Failed()) reply.response.error = "HTTP " + std::to_string(status);
    return reply;
}

Reply Reply::NoNetwork() {
    return {.kind = Kind::Canned, .response = {.error = "Couldn't connect to server", .wasSent = false}};
}

Reply Reply::Cut() {
    // Replaces the answer whole, so neither status nor body reaches the caller.
    return Edited([](HttpResponse& answer) { answer = {.error = "Connection reset by peer"}; });
}

struct TestHttp::Exchange {
    HttpRequest request;
    Reply reply;
    Seconds sentAt;
    std::optional<HttpResponse> response;
    bool done = false;
};

class TestHttp::Transfer final : public HttpTransfer {
public:
    explicit Transfer(std::shared_ptr<Exchange> exchange) : _exchange(std::move(exchange)) {}

    bool IsDone() const override { return _exchange->done; }
    /// Whole as soon as the answer is there, also while it is held, as a real transfer is before it is finished.
    float Progress() const override { return _exchange->response && !_exchange->response->IsNetworkError() ? 1 : 0; }
    // Throws while there is no answer yet, so callers have to wait for IsDone.
    HttpResponse& Response() override { return _exchange->response.value(); }

private:
    std::shared_ptr<Exchange> _exchange;
};

/// Runs on real time, so that a server which hangs fails the test and does not hang it too.
class TestHttp::Wire {
public:
    // Blocks until the transfer is over, so the Poll that fetches from a server returns with the
    // answer. Addresses beyond this machine get the reply of a missing network at once.
    HttpResponse Fetch(const HttpRequest& request) {
        if (!IsLoopbackUrl(request.url)) return Reply::NoNetwork().response;
        const auto transfer = _client.Send(request);
        while (_client.Poll()) _client.WaitForTraffic(Seconds(1));
        return std::move(transfer->Response());
    }

private:
    SystemClock _clock;
    CurlHttp _client{_clock};
};

TestHttp::TestHttp(const Clock& clock) : _clock(clock) {}

TestHttp::~TestHttp() = default;

void TestHttp::Intercept(std::string urlPiece, Reply reply, int times) {
    Intercept(std::move(urlPiece), [reply = std::move(reply)](const HttpRequest&) { return reply; }, times);
}

void TestHttp::Intercept(std::string urlPiece, Hook hook, int times) {
    // The newest rule goes in front and wins where several match. Once it is used up, the older
    // ones apply again.
    _rules.insert(_rules.begin(), {std::move(urlPiece), std::move(hook), times});
}

void TestHttp::Restore(std::string_view urlPiece) {
    // Compares the whole piece, not a part of the URL: restoring "/a" leaves a rule for "/a/b" in
    // place, and removes all rules set for "/a".
    std::erase_if(_rules, [&](const Rule& rule) { return rule.urlPiece == urlPiece; });
}

void TestHttp::Release() {
    for (const auto& entry : _underWay) {
        // Frees requests already under way. The rules stay as they are, so a later request that
        // meets a held reply is held again.
        if (const auto exchange = entry.lock()) exchange->reply.held = false;
    }
}

std::vector<HttpRequest> TestHttp::Requests(std::string_view urlPiece) const {
    std::vector<HttpRequest> matching;
    for (const HttpRequest& request : _requests) {
        if (request.url.find(urlPiece) != std::string::npos) matching.push_back(request);
    }
    return matching;
}

std::unique_ptr<HttpTransfer> TestHttp::Send(HttpRequest request) {
    _requests.push_back(request);
    // The reply is settled at this moment; rules changed afterwards don't touch this request.
    auto exchange = std::make_shared<Exchange>(Exchange{request, ReplyTo(request), _clock.SinceStartup()});
    _underWay.push_back(exchange);
    return std::make_unique<Transfer>(std::move(exchange));
}

bool TestHttp::Poll() {
    // The list is emptied before the loop, so a request sent while an answer is being edited joins
    // the new list and does not disturb the iteration.
    for (const auto& entry : std::exchange(_underWay, {})) {
        const auto exchange = entry.lock();
        if (!exchange) continue;
        Advance(*exchange);
        if (!exchange->done) _underWay.push_back(exchange);
    }
    return !_underWay.empty();
}

Reply TestHttp::ReplyTo(const HttpRequest& request) {
    for (Rule& rule : _rules) {
        // A count of 0 is used up. A negative one moves away from 0 with each use, so it sets no
        // limit.
        if (rule.timesLeft == 0 || request.url.find(rule.urlPiece) == std::string::npos) continue;
        // Counted before the hook runs, because the hook may change the rules and leave this
        // reference dangling.
        --rule.timesLeft;
        return Hook(rule.hook)(request);  // A copy, because a hook may change the rules.
    }
    return Reply::FromServer();
}

void TestHttp::Advance(Exchange& exchange) {
    // The answer is made and edited once. Later polls of a held exchange skip to the last line.
    if (!exchange.response) {
        switch (exchange.reply.kind) {
            case Reply::Kind::FromServer:
                if (!_wire) _wire = std::make_unique<Wire>();
                exchange.response = _wire->Fetch(exchange.request);
                break;
            case Reply::Kind::Canned: exchange.response = exchange.reply.response; break;
            case Reply::Kind::Stalled:
                // Leaves the exchange without an answer, so the next Poll looks at the time again.
                if (_clock.SinceStartup() - exchange.sentAt < kStallTimeout) return;
                exchange.response = {.error = "The transfer stalled"};
                break;
        }
        if (exchange.reply.edit) exchange.reply.edit(*exchange.response);
    }
    exchange.done = !exchange.reply.held;
}

}  // namespace keeneye::platform

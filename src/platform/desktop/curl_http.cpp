/*
 * Runs HTTP requests side by side on one libcurl multi handle, moved along only by Poll. Send
 * places a Transfer in the pool's waiting list; once libcurl is open, Poll begins every waiting
 * transfer, lets libcurl move bytes, finishes those that ended and fails those that stalled.
 * Destroying a Transfer cancels it, since it takes itself out of the pool. The pool has no lock,
 * so sending, polling and destroying transfers must not overlap on different threads.
 */
#include "platform/desktop/curl_http.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/desktop/curl_library.h"
#include "platform/desktop/url.h"

namespace keeneye::platform {
namespace {

/// Sockets are read once a frame, so the buffer decides the speed of a download.
constexpr long kReceiveBufferBytes = 256L * 1024;

bool HasLineBreak(const std::pair<std::string, std::string>& header) {
    // A line break in the name or the value would begin another header line; joining the two lets
    // one search cover both.
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

}  // namespace

// The lists do not own their transfers. Each transfer enters and leaves by itself, and its
// destructor clears it from both, so no pointer here dangles.
struct CurlHttp::Pool {
    CurlOwned<CURLM, &CurlFunctions::multiCleanup> multi;  ///< Made once libcurl is open.
    std::string missing;                                   ///< Why there is no `multi`, once libcurl has been tried.
    std::vector<Transfer*> waiting;                        ///< For libcurl to be opened.
    std::vector<Transfer*> running;
};

// Passes through three states that are read from where it stands, not from a flag: in the waiting
// list, running with an easy handle, and done with neither. It cannot be copied, because the pool
// and libcurl hold its address.
class CurlHttp::Transfer final : public HttpTransfer {
public:
    Transfer(std::shared_ptr<Pool> pool, HttpRequest request, Seconds now)
        : _pool(std::move(pool)), _request(std::move(request)), _lastProgress(now) {
        _pool->waiting.push_back(this);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() override {
        std::erase(_pool->waiting, this);
        Detach();
    }

    bool IsDone() const override { return !_easy && !IsWaiting(); }
    HttpResponse& Response() override { return _response; }

    float Progress() const override {
        if (IsWaiting()) return 0;
        if (IsDone()) return _response.IsNetworkError() ? 0 : 1;
        // libcurl reports -1 when the server announced no length, and progress then stays 0 until
        // the end. With 500 of 2000 bytes received it is 0.25.
        const curl_off_t expected = Count(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        return expected > 0 ? static_cast<float>(_response.body.size()) / static_cast<float>(expected) : 0;
    }

    bool Uses(const CURL* easy) const { return _easy.get() == easy; }

    /// Once libcurl is open, or has been found missing.
    void Begin() {
        // Leaves the list before anything can fail, because Poll loops until the list is empty and
        // IsDone is false for as long as the transfer is in it.
        std::erase(_pool->waiting, this);
        if (!_pool->multi) return Fail(_pool->missing);
        if (!IsWebUrl(_request.url)) {
            Fail("Not an http or https address");
        } else if (std::ranges::any_of(_request.headers, HasLineBreak)) {
            Fail("A header holds a line break");
        } else {
            Start();
        }
    }

    void Finish(CURLcode result) {
        // The first code follows from Receive refusing a chunk, the second from an announced
        // length above the limit.
        if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) return Fail("The answer is too long");
        if (result != CURLE_OK) return Fail(Curl().easyError(result));
        long status = 0;
        // Read before Detach frees the handle. An error status such as 404 is still CURLE_OK to
        // libcurl, so the body received with it is kept.
        Curl().easyGetInfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        if (_response.Failed()) _response.error = "HTTP " + std::to_string(status);
        Detach();
    }

    void FailIfStalled(Seconds now) {
        // Movement in either direction restarts the timer, so a slow transfer may take any length
        // of time as long as bytes keep moving.
        const curl_off_t moved = Count(CURLINFO_SIZE_UPLOAD_T) + Count(CURLINFO_SIZE_DOWNLOAD_T);
        if (moved != _bytesMoved) {
            _bytesMoved = moved;
            _lastProgress = now;
        } else if (now - _lastProgress >= kStallTimeout) {
            Fail("The transfer stalled");
        }
    }

private:
    void Start() {
        const CurlFunctions& curl = Curl();
        _easy.reset(curl.easyInit());
        CURL* easy = _easy.get();
        curl.easySetOption(easy, CURLOPT_URL, _request.url.c_str());
        curl.easySetOption(easy, CURLOPT_NOSIGNAL, 1L);
        curl.easySetOption(easy, CURLOPT_QUICK_EXIT, 1L);  // Cancelling must not wait for a name lookup.
        curl.easySetOption(easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
        // This acts on a length that is known in advance; Receive counts the bytes for answers
        // that announce none.
        curl.easySetOption(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_request.maxAnswerBytes));
        curl.easySetOption(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl.easySetOption(easy, CURLOPT_WRITEDATA, this);
        if (IsLoopbackUrl(_request.url)) {
            // A proxy cannot reach this machine, and an idle connection would only hold one of the server's threads.
            curl.easySetOption(easy, CURLOPT_PROXY, "");
            curl.easySetOption(easy, CURLOPT_FORBID_REUSE, 1L);
        }
        if (_request.method == HttpRequest::Method::Post) {
            // Giving the size lets the body hold zero bytes. libcurl does not copy the body, so
            // _request must stay unchanged until the handle is removed.
            curl.easySetOption(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            curl.easySetOption(easy, CURLOPT_POSTFIELDS, _request.body.data());
        }
        AddHeader("Expect:");  // Saves a round trip before a long body.
        for (const auto& [name, value] : _request.headers) AddHeader(fmt::format("{}: {}", name, value));
        // The list is not copied either. _headers is declared before _easy and so is destroyed
        // after it.
        curl.easySetOption(easy, CURLOPT_HTTPHEADER, _headers.get());

        // Listed before it is added, so that if adding fails, Detach takes it out again.
        _pool->running.push_back(this);
        if (const CURLMcode code = curl.multiAdd(_pool->multi.get(), easy)) Fail(curl.multiError(code));
    }

    // Appending returns the head of the list, and starts one when given null, so ownership is
    // handed to the call and taken back from its result.
    void AddHeader(const std::string& line) { _headers.reset(Curl().listAppend(_headers.release(), line.c_str())); }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // With a limit of 1000 and 900 bytes held, a chunk of 100 is accepted and one of 101 ends
        // the transfer.
        if (transfer._response.body.size() + count > transfer._request.maxAnswerBytes) return CURL_WRITEFUNC_ERROR;
        transfer._response.body.append(bytes, count);
        return count;
    }

    curl_off_t Count(CURLINFO what) const {
        curl_off_t count = 0;
        Curl().easyGetInfo(_easy.get(), what, &count);
        return count;
    }

    bool IsWaiting() const { return std::ranges::find(_pool->waiting, this) != _pool->waiting.end(); }

    void Fail(std::string error) {
        long requestBytes = 0;
        // Has to be asked before Detach frees the handle. Afterwards the whole response is
        // replaced, so a partial body is dropped.
        if (_easy) Curl().easyGetInfo(_easy.get(), CURLINFO_REQUEST_SIZE, &requestBytes);
        Detach();
        _response = {.error = std::move(error), .wasSent = requestBytes > 0};
    }

    void Detach() {
        if (!_easy) return;
        // libcurl wants an easy handle removed from its multi handle before it is cleaned up.
        Curl().multiRemove(_pool->multi.get(), _easy.get());
        std::erase(_pool->running, this);
        _easy.reset();
    }

    std::shared_ptr<Pool> _pool;
    HttpRequest _request;
    HttpResponse _response;
    CurlOwned<curl_slist, &CurlFunctions::listFree> _headers;
    CurlOwned<CURL, &CurlFunctions::easyCleanup> _easy;  ///< Null once the transfer is done.
    curl_off_t _bytesMoved = 0;
    Seconds _lastProgress;
};

CurlHttp::CurlHttp(const Clock& clock) : _clock(clock), _pool(std::make_shared<Pool>()) {}

std::unique_ptr<HttpTransfer> CurlHttp::Send(HttpRequest request) {
    return std::make_unique<Transfer>(_pool, std::move(request), _clock.SinceStartup());
}

bool CurlHttp::Poll() {
    if (!_pool->waiting.empty()) OpenCurlSoon();
    if (!_pool->waiting.empty() && WaitForCurl(Seconds{0})) {
        // After one attempt either `multi` or `missing` is set, so a failure is not tried again,
        // and later requests fail with the same sentence.
        if (!_pool->multi && _pool->missing.empty()) {
            try {
                _pool->multi.reset(Curl().multiInit());
                if (!_pool->multi) _pool->missing = "libcurl cannot start";
            } catch (const std::runtime_error& error) {
                _pool->missing = error.what();
            }
        }
        // Each leaves the list as it begins.
        while (!_pool->waiting.empty()) _pool->waiting.front()->Begin();
    }
    // Past this line something is running, so libcurl is open and Curl() neither waits nor throws.
    if (_pool->running.empty()) return !_pool->waiting.empty();

    int remaining = 0;
    const CurlFunctions& curl = Curl();
    curl.multiPerform(_pool->multi.get(), &remaining);
    while (const CURLMsg* message = curl.multiInfoRead(_pool->multi.get(), &remaining)) {
        const auto ended = std::ranges::find_if(_pool->running, [&](auto* t) { return t->Uses(message->easy_handle); });
        // The result is passed by value, because the message does not survive the removal of its
        // handle in Finish.
        if (message->msg == CURLMSG_DONE && ended != _pool->running.end()) (*ended)->Finish(message->data.result);
    }

    const Seconds now = _clock.SinceStartup();
    // Backwards, because a transfer that fails leaves the list.
    for (std::size_t i = _pool->running.size(); i-- > 0;) _pool->running[i]->FailIfStalled(now);
    return !_pool->running.empty();
}

void CurlHttp::WaitForTraffic(Seconds timeout) {
    // There are no sockets to wait on yet, only the opening of libcurl.
    if (!_pool->multi) {
        WaitForCurl(timeout);
        return;
    }
    // Rounded up, because 0.4 ms cut to 0 would make the poll return at once and the caller spin.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(timeout).count();
    Curl().multiPoll(_pool->multi.get(), nullptr, 0, static_cast<int>(milliseconds), nullptr);
}

}  // namespace keeneye::platform

#include "platform/desktop/curl_http.h"

#include <algorithm>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/desktop/owned.h"
#include "platform/desktop/url.h"

namespace keeneye::platform {
namespace {

/// Sockets are read once a frame, so the buffer decides the speed of a download.
constexpr long kReceiveBufferBytes = 256L * 1024;

bool HasLineBreak(const std::pair<std::string, std::string>& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

}  // namespace

struct CurlHttp::Pool {
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    std::vector<Transfer*> running;
};

class CurlHttp::Transfer final : public HttpTransfer {
public:
    Transfer(std::shared_ptr<Pool> pool, HttpRequest request, Seconds now)
        : _pool(std::move(pool)), _request(std::move(request)), _lastProgress(now) {
        if (!IsWebUrl(_request.url)) {
            _response.error = "Not an http or https address";
        } else if (std::ranges::any_of(_request.headers, HasLineBreak)) {
            _response.error = "A header holds a line break";
        } else {
            Start();
        }
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() override { Detach(); }

    bool IsDone() const override { return !_easy; }
    HttpResponse& Response() override { return _response; }

    float Progress() const override {
        if (IsDone()) return _response.IsNetworkError() ? 0 : 1;
        const curl_off_t expected = Count(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        return expected > 0 ? static_cast<float>(_response.body.size()) / static_cast<float>(expected) : 0;
    }

    bool Uses(const CURL* easy) const { return _easy.get() == easy; }

    void Finish(CURLcode result) {
        if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) return Fail("The answer is too long");
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        if (_response.Failed()) _response.error = "HTTP " + std::to_string(status);
        Detach();
    }

    void FailIfStalled(Seconds now) {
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
        _easy.reset(curl_easy_init());
        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Cancelling must not wait for a name lookup.
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_request.maxAnswerBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (IsLoopbackUrl(_request.url)) {
            // A proxy cannot reach this machine, and an idle connection would only hold one of the server's threads.
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
            curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        }
        if (_request.method == HttpRequest::Method::Post) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _request.body.data());
        }
        AddHeader("Expect:");  // Saves a round trip before a long body.
        for (const auto& [name, value] : _request.headers) AddHeader(fmt::format("{}: {}", name, value));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _headers.get());

        _pool->running.push_back(this);
        if (const CURLMcode code = curl_multi_add_handle(_pool->multi.get(), easy)) Fail(curl_multi_strerror(code));
    }

    void AddHeader(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer._response.body.size() + count > transfer._request.maxAnswerBytes) return CURL_WRITEFUNC_ERROR;
        transfer._response.body.append(bytes, count);
        return count;
    }

    curl_off_t Count(CURLINFO what) const {
        curl_off_t count = 0;
        curl_easy_getinfo(_easy.get(), what, &count);
        return count;
    }

    void Fail(std::string error) {
        Detach();
        _response = {.error = std::move(error)};
    }

    void Detach() {
        if (!_easy) return;
        curl_multi_remove_handle(_pool->multi.get(), _easy.get());
        std::erase(_pool->running, this);
        _easy.reset();
    }

    std::shared_ptr<Pool> _pool;
    HttpRequest _request;
    HttpResponse _response;
    Owned<curl_slist, curl_slist_free_all> _headers;
    Owned<CURL, curl_easy_cleanup> _easy;  ///< Null once the transfer is done.
    curl_off_t _bytesMoved = 0;
    Seconds _lastProgress;
};

CurlHttp::CurlHttp(const Clock& clock) : _clock(clock) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _pool = std::make_shared<Pool>();
}

std::unique_ptr<HttpTransfer> CurlHttp::Send(HttpRequest request) {
    return std::make_unique<Transfer>(_pool, std::move(request), _clock.SinceStartup());
}

bool CurlHttp::Poll() {
    if (_pool->running.empty()) return false;

    int remaining = 0;
    curl_multi_perform(_pool->multi.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_pool->multi.get(), &remaining)) {
        const auto ended = std::ranges::find_if(_pool->running, [&](auto* t) { return t->Uses(message->easy_handle); });
        if (message->msg == CURLMSG_DONE && ended != _pool->running.end()) (*ended)->Finish(message->data.result);
    }

    const Seconds now = _clock.SinceStartup();
    // Backwards, because a transfer that fails leaves the list.
    for (std::size_t i = _pool->running.size(); i-- > 0;) _pool->running[i]->FailIfStalled(now);
    return !_pool->running.empty();
}

void CurlHttp::WaitForTraffic(Seconds timeout) {
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(timeout).count();
    curl_multi_poll(_pool->multi.get(), nullptr, 0, static_cast<int>(milliseconds), nullptr);
}

}  // namespace keeneye::platform

/*
 * Loads libcurl while the game runs and shares its functions through one table. OpenCurlSoon
 * starts the loading on another thread, WaitForCurl looks at its outcome without starting it, and
 * Curl starts it if need be and blocks until it ends. The outcome is kept, so a failed opening
 * stays failed until the program ends.
 */
#include "platform/desktop/curl_library.h"

#include <atomic>
#include <future>
#include <mutex>
#include <stdexcept>

#include "platform/desktop/shared_library.h"

namespace keeneye::platform {
namespace {

constexpr const char* kFile = "libcurl.so.4";

/// Null when the library or one of its functions is missing. Called once.
const CurlFunctions* Open() {
    // Both are static, so the table and the code it points to outlast the thread that fills them.
    static SharedLibrary library{kFile};
    static CurlFunctions functions{};
    bool whole = true;
    // The type comes from the field, so each signature is the one in curl's own header. One
    // missing name makes `whole` false for good.
    const auto find = [&]<typename F>(F*& function, const char* name) {
        function = library.Find<F>(name);
        whole = whole && function;
    };
    decltype(&curl_global_init) init = nullptr;
    find(init, "curl_global_init");
    find(functions.easyInit, "curl_easy_init");
    find(functions.easySetOption, "curl_easy_setopt");
    find(functions.easyGetInfo, "curl_easy_getinfo");
    find(functions.easyError, "curl_easy_strerror");
    find(functions.easyCleanup, "curl_easy_cleanup");
    find(functions.multiInit, "curl_multi_init");
    find(functions.multiAdd, "curl_multi_add_handle");
    find(functions.multiRemove, "curl_multi_remove_handle");
    find(functions.multiPerform, "curl_multi_perform");
    find(functions.multiInfoRead, "curl_multi_info_read");
    find(functions.multiPoll, "curl_multi_poll");
    find(functions.multiError, "curl_multi_strerror");
    find(functions.multiCleanup, "curl_multi_cleanup");
    find(functions.listAppend, "curl_slist_append");
    find(functions.listFree, "curl_slist_free_all");
    find(functions.url, "curl_url");
    find(functions.urlSet, "curl_url_set");
    find(functions.urlGet, "curl_url_get");
    find(functions.urlCleanup, "curl_url_cleanup");
    find(functions.free, "curl_free");
    // Before any other call, and on no other thread at the same time.
    return whole && init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? &functions : nullptr;
}

std::once_flag started;
std::atomic<bool> begun = false;
std::shared_future<const CurlFunctions*> opening;  ///< Set once, before `begun`.

}  // namespace

void OpenCurlSoon() {
    std::call_once(started, [] {
        // A shared future can be read again and again; a plain one gives up its value once.
        opening = std::async(std::launch::async, Open).share();
        begun = true;
    });
}

bool WaitForCurl(Seconds timeout) {
    // `begun` is tested first, since until it is true another thread may still be writing
    // `opening`. With nothing started the answer is false at once.
    return begun && opening.wait_for(timeout) == std::future_status::ready;
}

const CurlFunctions& Curl() {
    OpenCurlSoon();
    const CurlFunctions* functions = opening.get();
    if (!functions) throw std::runtime_error(std::string(kFile) + " cannot be opened; ./play installs it.");
    return *functions;
}

}  // namespace keeneye::platform

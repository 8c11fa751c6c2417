#pragma once

#include <memory>

#include <curl/curl.h>

#include "platform/clock.h"

namespace keeneye::platform {

/// The functions of libcurl that the game calls. The library brings two dozen others with it, so rather than at
/// start it is opened on a thread of its own when it is first needed, and it stays open.
struct CurlFunctions {
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetOption;
    decltype(&curl_easy_getinfo) easyGetInfo;
    decltype(&curl_easy_strerror) easyError;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAdd;
    decltype(&curl_multi_remove_handle) multiRemove;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_strerror) multiError;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_slist_append) listAppend;
    decltype(&curl_slist_free_all) listFree;
    decltype(&curl_url) url;
    decltype(&curl_url_set) urlSet;
    decltype(&curl_url_get) urlGet;
    decltype(&curl_url_cleanup) urlCleanup;
    decltype(&curl_free) free;
};

/// Starts opening libcurl, unless that has begun, and answers at once.
void OpenCurlSoon();
/// Waits at most `timeout` for libcurl to be opened; true once it has been, or has been found missing.
bool WaitForCurl(Seconds timeout);
/// Waits until libcurl is open. Throws `std::runtime_error` when it is missing.
const CurlFunctions& Curl();

template <auto Release>
struct CurlReleaser {
    template <typename T>
    void operator()(T* object) const {
        (Curl().*Release)(object);
    }
};

/// An object of libcurl, with the member of `CurlFunctions` that frees it.
template <typename T, auto Release>
using CurlOwned = std::unique_ptr<T, CurlReleaser<Release>>;

}  // namespace keeneye::platform

/*
 * Judges web addresses by letting curl's URL parser split them, so that both public checks rest on
 * one parse in `WebHost`.
 */
#include "platform/desktop/url.h"

#include <optional>
#include <string>

#include <arpa/inet.h>

#include "platform/desktop/curl_library.h"

namespace keeneye::platform {
namespace {

std::string Piece(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    Curl().urlGet(url, which, &text, 0);
    // Curl allocated the text, so curl frees it, after the return value has been copied out.
    const CurlOwned<char, &CurlFunctions::free> owned{text};
    return text ? text : "";
}

std::optional<std::string> WebHost(std::string_view url) {
    const CurlOwned<CURLU, &CurlFunctions::urlCleanup> parsed{Curl().url()};
    // `c_str()` ends at the first NUL for curl, which would then judge only the front of the text.
    if (url.find('\0') != std::string_view::npos ||
        Curl().urlSet(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const std::string scheme = Piece(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return Piece(parsed.get(), CURLUPART_HOST);
}

}  // namespace

bool IsWebUrl(std::string_view url) {
    return WebHost(url).has_value();
}

bool IsLoopbackUrl(std::string_view url) {
    const std::string host = WebHost(url).value_or("");
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace keeneye::platform

/*
 * Adds deferred links to the social-network client and turns the followed link into a referrer
 * text. GetFacebookReferrer first has InitFB start the client, then fetches the link and passes
 * its address to ReferrerOf. When the client does not start or the link has no address, the
 * callback gets an empty text.
 */
#include "game/server/google_play_manager.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/console.h"
#include "engine/core/format.h"
#include "game/frame/entry.h"
#include "game/frame/utilities.h"
#include "platform/game_services.h"
#include "platform/services.h"
#include "platform/social_network.h"

namespace keeneye {
namespace {

/// Pairs the link's last pieces with the last keys.
std::string ReferrerOf(const std::string& link) {
    constexpr std::array kKeys{"utm_campaign", "utm_content", "bnid"};
    const std::vector<std::string> pieces = StringUtil::Split(link, '/');
    std::string referrer;
    // Counts down from the end of the link, so keys and pieces stay aligned on their last items. A
    // link ending in "/a/b/c" gives "utm_campaign=a&utm_content=b&bnid=c"; with just the two
    // pieces "a/b", the first key drops out and the result is "utm_content=a&bnid=b".
    for (std::size_t fromEnd = std::min(kKeys.size(), pieces.size()); fromEnd > 0; --fromEnd) {
        referrer += Format("{0}={1}", kKeys[kKeys.size() - fromEnd], pieces[pieces.size() - fromEnd]);
        if (fromEnd > 1) referrer += '&';
    }
    return referrer;
}

}  // namespace

void GooglePlayManager::Auth(std::function<void(bool)> callback) {
    _authCallback = std::move(callback);
    Entry::Services().gameServices.Activate();
}

void GooglePlayManager::Link() {
    throw std::logic_error("Linking to the game services is not implemented");
}

void GooglePlayManager::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                                    const platform::EventParameters& parameters) {
    platform::SocialNetwork& network = Entry::Services().social;
    // Events are dropped, not queued, until the client is initialised.
    if (network.IsInitialized()) network.LogAppEvent(name, valueToSum, parameters);
}

void GooglePlayManager::GetFacebookReferrer(ReferrerCallback callback) {
    const auto onLink = [callback](const platform::AppLink& link) {
        console::Info(Format("App link: url = {0}, ref = {1}, raw = {2}, target = {3}", link.url, link.reference,
                             link.rawResult, link.targetUrl));
        // The target address stands in only when the link has no address of its own.
        const std::string& address = link.url.empty() ? link.targetUrl : link.url;
        if (address.empty()) return callback("");
        const std::string referrer = ReferrerOf(address);
        console::Info("Referrer: " + referrer);
        callback(referrer);
    };
    InitFB([callback, onLink](bool initialised) {
        console::Info(Format("Social network initialised: {0}", initialised));
        initialised ? Entry::Services().social.FetchDeferredAppLink(onLink) : callback("");
    });
}

}  // namespace keeneye

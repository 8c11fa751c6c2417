#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics.h"

namespace keeneye::platform {

struct SocialAccessToken {
    std::string token;  ///< A secret: never log it.
    std::string userId;
    std::vector<std::string> permissions;
};

struct SocialResult {
    std::string rawResult;
    std::string error;  ///< Empty when all went well.
};

/// The link that the player followed before installing the game. All empty when there was none.
struct AppLink {
    std::string url;
    std::string targetUrl;
    std::string reference;
    std::string rawResult;
};

/// The social network. Answers come on the main thread, perhaps before the call returns.
class SocialNetwork {
public:
    using Answer = std::function<void(SocialResult)>;

    virtual ~SocialNetwork() = default;

    /// `done` is called whether or not it worked; ask `IsInitialized` then.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    /// Reports that the game was opened.
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                             const EventParameters& parameters) = 0;

    virtual void LogIn(const std::vector<std::string>& readPermissions, Answer answer) = 0;
    /// Nothing while nobody is logged in.
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
    bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }

    /// A GET of the network's graph, such as "/me?fields=first_name".
    virtual void GraphRequest(std::string_view query, Answer answer) = 0;
    virtual void FetchDeferredAppLink(std::function<void(AppLink)> answer) = 0;
};

}  // namespace keeneye::platform

#pragma once

#include <functional>
#include <optional>
#include <string>

namespace keeneye::platform {

struct CloudOptions;  // platform/settings.h

struct CloudUser {
    std::string id;
    std::string displayName;
    bool isAnonymous = true;
};

/// Proof from another provider of who the player is.
struct CloudCredential {
    enum class Provider { GameServices, GameCenter, Password };

    Provider provider = Provider::GameServices;
    std::string id;      ///< The client identifier or the e-mail address, where the provider has one.
    std::string secret;  ///< The access code or the password.
};

enum class CloudOutcome { Succeeded, Cancelled, Failed };

template <typename T>
struct CloudResult {
    CloudOutcome outcome = CloudOutcome::Failed;
    T value;
    std::string error;  ///< Why it failed.
};

/// The cloud service that vouches for the player before the game server.
/// Each operation answers exactly once: perhaps before it returns, perhaps on another thread.
class Cloud {
public:
    using UserAnswer = std::function<void(CloudResult<CloudUser>)>;
    using TokenAnswer = std::function<void(CloudResult<std::string>)>;

    /// The status of a dependency check that found nothing amiss.
    static constexpr int kAvailable = 0;

    virtual ~Cloud() = default;

    virtual void CheckAndFixDependencies(std::function<void(int status)> answer) = 0;
    /// Names the cloud project to work with in place of the default one.
    virtual void CreateApp(const CloudOptions& options) = 0;

    virtual std::optional<CloudUser> CurrentUser() = 0;
    /// Answers with the existing anonymous user when there is one.
    virtual void SignInAnonymously(UserAnswer answer) = 0;
    virtual void SignIn(const CloudCredential& credential, UserAnswer answer) = 0;
    /// Ties the credential to the current user.
    virtual void Link(const CloudCredential& credential, UserAnswer answer) = 0;
    virtual void CreateUser(const std::string& email, const std::string& password, UserAnswer answer) = 0;
    /// The current user's ID token. It is a secret: never log it.
    virtual void RequestIdToken(bool forceRefresh, TokenAnswer answer) = 0;
};

}  // namespace keeneye::platform

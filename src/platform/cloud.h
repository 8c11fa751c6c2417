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

/// Why the player cannot sign in, when the reason lies on this machine and not in the network. The player is shown it.
struct CloudFault {
    enum class Kind {
        Unreadable,  ///< The account's file cannot be read. It has been left as it is.
        Damaged,     ///< The account's file holds no account. It has been left as it is; only `StartAnew` goes on.
        Unsaved,     ///< A new account's file cannot be saved.
    };

    Kind kind = Kind::Unreadable;
    std::string file;
    std::string reason;  ///< The system's words, where it gave any.
    std::string keptAs;  ///< Of a damaged file: where `StartAnew` keeps it.
};

template <typename T>
struct CloudResult {
    CloudOutcome outcome = CloudOutcome::Failed;
    T value;
    std::string error;  ///< Why it failed.
    std::optional<CloudFault> fault;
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
    /// Signs in anonymously as a new user, and keeps the damaged account that `SignInAnonymously` found where its
    /// fault said. Only at the player's word: whatever that account had stays behind.
    virtual void StartAnew(UserAnswer answer) = 0;
    virtual void SignIn(const CloudCredential& credential, UserAnswer answer) = 0;
    /// Ties the credential to the current user.
    virtual void Link(const CloudCredential& credential, UserAnswer answer) = 0;
    virtual void CreateUser(const std::string& email, const std::string& password, UserAnswer answer) = 0;
    /// The current user's ID token. It is a secret: never log it.
    virtual void RequestIdToken(bool forceRefresh, TokenAnswer answer) = 0;
};

}  // namespace keeneye::platform

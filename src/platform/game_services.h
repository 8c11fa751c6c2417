#pragma once

#include <functional>
#include <string>

namespace keeneye::platform {

/// The platform's own player account. Answers come on the main thread, perhaps before the call returns.
class GameServices {
public:
    virtual ~GameServices() = default;

    /// Makes these services the ones that players sign in to.
    virtual void Activate() = 0;
    virtual void SignIn(std::function<void(bool success)> answer) = 0;
    /// The code from which a cloud credential is made; empty when there is none.
    virtual void RequestServerAccessCode(bool forceRefresh, std::function<void(std::string code)> answer) = 0;
};

}  // namespace keeneye::platform

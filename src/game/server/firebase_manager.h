#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "platform/cloud.h"

namespace keeneye {

/// Signs in to the cloud directly, and can try that out against a game server. The game itself signs in through
/// `AuthManager`; this is for a scene that wires it by hand. The cloud's answers are handled on the main thread.
class FirebaseManager final : public Component {
public:
    /// Raised with the ID token.
    Event<const std::string&> OnConnected;

    const std::optional<platform::CloudUser>& GetUser() const { return _user; }
    const std::string& GetToken() const { return _token; }

    /// Signs in anonymously to the default cloud project.
    void Init() { AuthAnon(); }
    /// Switches to the project of the settings. `callback` runs only when the cloud's dependencies are in order.
    void InitFirebase(Action callback);

    void AuthAnon();
    void AuthGoogle();
    /// Not available on this platform.
    void AuthApple() {}
    void CreateUser(const std::string& email, const std::string& password);
    void LoginUser(const std::string& email, const std::string& password, Action callback);

    /// Posts the ID token to `url` and keeps the access token of the answer.
    Routine TestAuth(std::string url);
    /// Posts the JSON text `request` with that access token.
    Routine TestStartMatch(std::string url, std::string request);

private:
    template <class T, class Handler>
    auto OnMainThread(Handler handler);
    platform::Cloud::UserAnswer KeepUser(std::string operation, std::function<void(const platform::CloudUser&)> then);
    platform::Cloud::UserAnswer ContinueSignIn(const std::string& operation);
    void OnToken(const platform::CloudResult<std::string>& result);

    std::optional<platform::CloudUser> _user;
    std::string _token;
    std::string _accessToken;
};

}  // namespace keeneye

/*
 * Signs in to the cloud and carries the result to a game server by hand. Each cloud answer passes
 * through OnMainThread, so the members are changed on the main thread alone. KeepUser stores the
 * user and runs the next step; for AuthAnon and AuthGoogle that step requests the ID token, which
 * OnToken keeps and announces. TestAuth trades that token for an access token, and TestStartMatch
 * sends the access token, so they build on each other in that order.
 */
#include "game/server/firebase_manager.h"

#include "engine/core/json.h"
#include "engine/routine/web_request.h"
#include "game/frame/entry.h"
#include "game/server/cloud_result.h"
#include "game/server/responses.h"
#include "platform/analytics.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace keeneye {
namespace {

using platform::Cloud;
using platform::CloudCredential;
using platform::CloudResult;
using platform::CloudUser;

constexpr Seconds kTestAuthDelay = 1s;
constexpr Seconds kTestMatchDelay = 5s;

Cloud& TheCloud() {
    return Entry::Services().cloud;
}

HttpRequest JsonPost(std::string url, std::string body) {
    return {HttpRequest::Method::Post, std::move(url), {{"Content-Type", "application/json"}}, std::move(body)};
}

}  // namespace

/// A `Ref` belongs to the main thread, so the worker is given the guarded handler only to move it on.
template <class T, class Handler>
auto FirebaseManager::OnMainThread(Handler handler) {
    // The shared pointer lets the worker's copies of this lambda share one handler, so that
    // copying them never copies the handler itself.
    return [guarded = std::make_shared<std::function<void(const T&)>>(Guarded(std::move(handler)))](T result) {
        // The exchange empties the shared slot, so the handler is run and destroyed here on the
        // main thread, even if the worker drops its pointer last. It also means that one answer is
        // all a handler can take: a second would call an empty function.
        Entry::ExecuteInMainThread([guarded, result] { std::exchange(*guarded, {})(result); });
    };
}

void FirebaseManager::InitFirebase(Action callback) {
    TheCloud().CheckAndFixDependencies(OnMainThread<int>([callback](int status) {
        // Any other status ends the start here: no app is created, analytics is not switched on
        // and the callback does not run.
        if (status != Cloud::kAvailable) return console::Error(Format("Cloud dependencies are missing: {0}", status));
        TheCloud().CreateApp(Entry::Settings().cloud);
        Entry::Services().analytics.SetCollectionEnabled(true);
        if (callback) callback();
    }));
}

void FirebaseManager::AuthAnon() {
    console::Info("FirebaseManager.AuthAnon");
    TheCloud().SignInAnonymously(ContinueSignIn("FirebaseManager.AuthAnon"));
}

void FirebaseManager::AuthGoogle() {
    const platform::Settings& settings = Entry::Settings();
    TheCloud().SignIn({CloudCredential::Provider::GameServices, settings.gameServicesWebClientId,
                       settings.signingCertificateFingerprint},
                      ContinueSignIn("FirebaseManager.AuthGoogle"));
}

void FirebaseManager::CreateUser(const std::string& email, const std::string& password) {
    TheCloud().CreateUser(email, password, KeepUser("FirebaseManager.CreateUser", [](const CloudUser& user) {
                              console::Info(Format("User created successfully: {0} ({1})", user.displayName, user.id));
                          }));
}

void FirebaseManager::LoginUser(const std::string& email, const std::string& password, Action callback) {
    TheCloud().SignIn({CloudCredential::Provider::Password, email, password},
                      KeepUser("FirebaseManager.LoginUser", [callback](const CloudUser& user) {
                          console::Info(SignedInLine(user));
                          if (callback) callback();
                      }));
}

Cloud::UserAnswer FirebaseManager::KeepUser(std::string operation, std::function<void(const CloudUser&)> then) {
    return OnMainThread<CloudResult<CloudUser>>([this, operation, then](const CloudResult<CloudUser>& result) {
        // After a failure the earlier _user stays and `then` is skipped, so the callback of
        // LoginUser hears of success only.
        if (ReportFailure(operation, result)) return;
        _user = result.value;
        then(result.value);
    });
}

Cloud::UserAnswer FirebaseManager::ContinueSignIn(const std::string& operation) {
    return KeepUser(operation, [this, operation](const CloudUser& user) {
        console::Info(operation + " user = " + user.id);
        // Requested from within the `then` step, so _user is already set when the token arrives.
        TheCloud().RequestIdToken(true, OnMainThread<CloudResult<std::string>>([this](const auto& r) { OnToken(r); }));
        console::Info(SignedInLine(user));
    });
}

void FirebaseManager::OnToken(const CloudResult<std::string>& result) {
    console::Info("FirebaseManager token request completed");
    // A failed request keeps the previous token and raises nothing.
    if (ReportFailure("The token request", result)) return;
    _token = result.value;
    console::Info("FirebaseManager sign-in succeeded");
    // Raised after _token is stored, so a listener that calls GetToken sees the same value.
    OnConnected.Raise(_token);
}

Routine FirebaseManager::TestAuth(std::string url) {
    // `url` is taken by value because the routine outlives the call: a reference could dangle
    // after this wait.
    co_await Wait(kTestAuthDelay);
    console::Info("FirebaseManager.TestAuth starting");
    // Read after the delay, so a token that arrives during that second is still sent.
    Json body{{"token", _token}};
    for (const char* unset : {"adv_id", "device", "nickname", "platform", "ref_link", "client_version"}) {
        // These keys are sent as explicit nulls, not left out.
        body[unset] = nullptr;
    }
    const HttpResponse answer = co_await WebRequest(JsonPost(std::move(url), json::Write(body)));
    co_await NextFrame();
    // If the body is not JSON, json::Parse throws before the assignment, and _accessToken keeps
    // its earlier value.
    _accessToken = json::As<ConnectResponse>(json::Parse(answer.body)).access_token;
    console::Info("FirebaseManager.TestAuth complete");
}

Routine FirebaseManager::TestStartMatch(std::string url, std::string request) {
    co_await Wait(kTestMatchDelay);
    console::Info("FirebaseManager.TestStartMatch starting");
    HttpRequest post = JsonPost(std::move(url), std::move(request));
    // Uses whatever access token is there once the delay is over; the routine does not itself wait
    // for TestAuth. `request` goes out unchanged, so it must already be JSON text.
    post.headers.emplace_back("Authorization", "Bearer " + _accessToken);
    const HttpResponse answer = co_await WebRequest(std::move(post));
    co_await NextFrame();
    console::Info("FirebaseManager.TestStartMatch complete response = " + answer.body);
}

}  // namespace keeneye

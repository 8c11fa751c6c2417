/*
 * Runs a chain of callbacks that ends in an ID token. A current user who is not anonymous goes
 * straight to DeliverToken; a missing or anonymous one goes through the game services, with the
 * anonymous sign-in behind them. Answers to sign-in and linking pass through KeepUser, which fills
 * _user, and GetToken depends on that. The ends of the chain meet in SetToken, which passes the
 * token, or an empty one, to the main thread. The callbacks hold shared_from_this, so a shared_ptr
 * must own the manager before Auth is called.
 */
#include "game/server/auth_manager.h"

#include <stdexcept>

#include "game/frame/entry.h"
#include "game/server/cloud_result.h"
#include "platform/game_services.h"

namespace keeneye {

using platform::CloudCredential;
using platform::CloudResult;
using platform::CloudUser;

AuthManager::AuthManager(platform::Cloud& cloud, platform::GameServices& gameServices)
    : _auth(cloud), _gameServices(gameServices) {}

void AuthManager::Auth(TokenCallback callback, bool startAnew) {
    _callback = std::move(callback);
    _startAnew = startAnew;
    _fault.reset();
    console::Info("Auth started");
    _user = _auth.CurrentUser();
    // An anonymous user takes the provider's way again, so that a guest can still be linked to a
    // full account.
    const bool viaProvider = !_user || _user->isAnonymous;
    if (!viaProvider) DeliverToken();
    console::Info(Format("tryAuthViaProvider: {0}", viaProvider));
    if (!viaProvider) return;

    _gameServices.Activate();
    _gameServices.SignIn([self = shared_from_this()](bool success) { self->OnSocialResult(success); });
}

void AuthManager::OnSocialResult(bool success) {
    console::Info(Format("Social result: {0}", success));
    if (!success) return FallBackToAnonymous();
    AuthGoogle([self = shared_from_this()](bool signedIn, const std::string&) {
        console::Info(Format("Provider result: {0}", signedIn));
        signedIn ? self->DeliverToken() : self->FallBackToAnonymous();
    });
}

void AuthManager::FallBackToAnonymous() {
    AuthAnonimous([self = shared_from_this()](bool signedIn, const std::string&) {
        // The empty token is the failure signal: the caller's callback still runs and does not
        // wait for ever.
        signedIn ? self->DeliverToken() : self->SetToken("");
    });
}

void AuthManager::DeliverToken() {
    GetToken([self = shared_from_this()](std::string token) { self->SetToken(std::move(token)); });
}

void AuthManager::AuthGoogle(StepCallback callback) {
    console::Info("Auth via game services");
    _gameServices.RequestServerAccessCode(false, [self = shared_from_this(), callback](std::string code) {
        // Without a code there is no credential to send. Reported as a failed step, this leads
        // OnSocialResult's chain on to the anonymous sign-in.
        if (code.empty()) return callback(false, "Server code is null or empty");
        self->LinkOrSignIn({.provider = CloudCredential::Provider::GameServices, .secret = std::move(code)}, callback);
    });
}

void AuthManager::AuthApple(StepCallback callback) {
    console::Info("Auth via game center");
    LinkOrSignIn({.provider = CloudCredential::Provider::GameCenter}, std::move(callback));
}

void AuthManager::AuthAnonimous(StepCallback callback) {
    console::Info("Auth anonimously");
    if (_startAnew) return _auth.StartAnew(KeepUser("Anonymous sign-in as a new player", std::move(callback)));
    _auth.SignInAnonymously(KeepUser("Anonymous sign-in", std::move(callback)));
}

/// Linking keeps the progress of an anonymous player. It is refused when the credential has a user of its own.
void AuthManager::LinkOrSignIn(const CloudCredential& credential, StepCallback callback) {
    // The credential is captured by copy, because this may run after the answer to Link, when the
    // caller's temporary is gone.
    const auto signIn = [self = shared_from_this(), credential, callback] {
        self->_auth.SignIn(credential, self->KeepUser("Sign-in", callback));
    };
    if (!_user) return signIn();
    // Every failed link leads to a plain sign-in, not just a refused one. The sign-in then
    // replaces the anonymous user in _user.
    Link(credential, [signIn, callback](bool linked, const std::string&) { linked ? callback(true, "") : signIn(); });
}

void AuthManager::Link(const CloudCredential& credential, StepCallback callback) {
    _auth.Link(credential, KeepUser("Linking", std::move(callback)));
}

platform::Cloud::UserAnswer AuthManager::KeepUser(std::string operation, StepCallback callback) {
    return [self = shared_from_this(), operation, callback](const CloudResult<CloudUser>& result) {
        if (const auto error = ReportFailure(operation, result)) {
            // A later failure that carries no fault leaves an earlier one in place; Auth clears it
            // for the next chain.
            if (result.fault) self->_fault = result.fault;
            return callback(false, *error);
        }
        // Stored before the callback runs, since the callback may go on to GetToken, which throws
        // without a user.
        self->_user = result.value;
        console::Info(SignedInLine(result.value));
        callback(true, "");
    };
}

void AuthManager::GetToken(TokenCallback callback) {
    if (!_user) throw std::logic_error("Current user is null");
    _auth.RequestIdToken(false, [self = shared_from_this(), callback](const CloudResult<std::string>& result) {
        const bool failed = ReportFailure("The token request", result).has_value();
        if (failed && result.fault) self->_fault = result.fault;
        callback(failed ? "" : result.value);
    });
}

void AuthManager::SetToken(std::string token) {
    _token = token;
    // The task carries its own copy of the token, so what the callback receives does not depend on
    // _token at that later moment.
    Entry::ExecuteInMainThread([self = shared_from_this(), token] {
        if (self->_callback) self->_callback(token);
    });
}

}  // namespace keeneye

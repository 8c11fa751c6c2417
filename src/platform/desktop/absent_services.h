/*
 * Implements the service interfaces with immediate answers: false, an empty value or an error.
 * Callbacks run inside the call, before it returns, so a caller must have its own state ready
 * beforehand. Only the social network keeps state, a flag for initialization, and only its app
 * events leave a trace, in the local log.
 */
#pragma once

#include "platform/desktop/local_reporting.h"
#include "platform/game_services.h"
#include "platform/remote_push.h"
#include "platform/social_network.h"

// Services that a desktop does not have. Each says so at once, so that nothing waits for it.

namespace keeneye::platform {

class AbsentGameServices final : public GameServices {
public:
    void Activate() override {}
    void SignIn(std::function<void(bool)> answer) override { answer(false); }
    // An empty code is the answer for having none.
    void RequestServerAccessCode(bool, std::function<void(std::string)> answer) override { answer(""); }
};

/// Nobody can log in. App events go to the local log.
class AbsentSocialNetwork final : public SocialNetwork {
public:
    explicit AbsentSocialNetwork(LocalLog& log) : _log(log) {}

    void Initialize(std::function<void()> done) override {
        // Set before the callback, which may already ask `IsInitialized`.
        _initialized = true;
        if (done) done();
    }
    bool IsInitialized() const override { return _initialized; }

    void ActivateApp() override { LogAppEvent("activate_app", std::nullopt, {}); }
    void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                     const EventParameters& parameters) override {
        EventParameters all = parameters;
        // The sum joins a copy of the parameters as the last entry, so a value of 2.5 is logged as
        // `value_to_sum` after the caller's own.
        if (valueToSum) all.push_back({"value_to_sum", *valueToSum});
        _log.Write("app event", DescribeEvent(name, all));
    }

    void LogIn(const std::vector<std::string>&, Answer answer) override { answer(Unavailable()); }
    std::optional<SocialAccessToken> CurrentAccessToken() const override { return std::nullopt; }
    void GraphRequest(std::string_view, Answer answer) override { answer(Unavailable()); }
    void FetchDeferredAppLink(std::function<void(AppLink)> answer) override { answer({}); }

private:
    static SocialResult Unavailable() { return {.error = "The social network is not available on this machine"}; }

    // Held by reference, so the log must outlive this object.
    LocalLog& _log;
    bool _initialized = false;
};

class AbsentRemotePush final : public RemotePush {
public:
    // The receiver is dropped, so it is never called.
    void SetReceiver(std::string_view, Receiver) override {}
    bool CallStatic(std::string_view, std::string_view) override { return false; }
    std::optional<std::string> LaunchExtra(std::string_view) const override { return std::nullopt; }
};

}  // namespace keeneye::platform

// From the version request to a loaded profile, and the sync that keeps the profile fresh.

#include "engine/core/console.h"
#include "game/frame/async_util.h"
#include "game/frame/entry.h"
#include "game/server/auth_manager.h"
#include "game/server/facebook_manager.h"
#include "game/server/requests.h"
#include "game/server/response_handlers.h"
#include "game/server/server_manager.h"
#include "platform/device.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/social_network.h"
#include "platform/storage.h"

namespace keeneye {
namespace {

using namespace requests;

// Four checks a second apart: Connect waits four seconds at most for the attribution data, then
// goes on without it.
constexpr int kAttributionChecks = 4;
constexpr Seconds kAttributionPoll = 1s;
constexpr Seconds kReferralPoll = 0.25s;
constexpr Seconds kReferralWait = 4s;
constexpr Seconds kSyncStep = 10s;
constexpr Seconds kSyncInterval = 30s;

/// A text that a service delivers later, perhaps when the routine that asked for it is gone.
class AwaitedText {
public:
    // The receiver shares the text's storage instead of pointing at this object, so a service that
    // answers after the routine has ended still writes to living memory.
    auto Receiver() const {
        return [text = _text](std::string received) { *text = std::move(received); };
    }
    // An empty text has come too. Connect relies on this: an empty token ends its wait and counts
    // as a failed sign-in.
    bool HasCome() const { return _text->has_value(); }
    /// Empty until it has come.
    std::string Text() const { return _text->value_or(""); }

private:
    std::shared_ptr<std::optional<std::string>> _text = std::make_shared<std::optional<std::string>>();
};

/// Empty when the attribution service has not reported it.
std::string AttributionValue(const std::string& key) {
    const auto& data = Entry::AFData();
    if (!data) return {};
    const auto value = data->find(key);
    return value == data->end() ? "" : value->second;
}

}  // namespace

void ServerManager::GetClientVersionAndCountryCode(VersionCallback callback, Action onFailed) {
    const auto onSuccess = [callback](const ClientVersionResponse& answer) {
        Call(callback, answer.client_version, answer.country_code);
    };
    ProcessQueueData request =
        Get("/api/version/", UnlessRefused<ClientVersionResponse>(onSuccess, onFailed), onFailed);
    request.needsSession = false;
    Send(std::move(request));
}

Routine ServerManager::Connect(ConnectCallback callback, Action onFailed, bool startAnew) {
    Status = ServerManagerStatus::Connecting;
    for (int check = 0; check < kAttributionChecks && !Entry::AFData(); ++check) co_await Wait(kAttributionPoll);
    co_await GetRefLink();
    Entry::LogFormat(LogErrorType::Debug, "GetReflink - {0}", _serverData.value().RefLink);

    if (!Entry::Services().device.IsNetworkReachable()) co_return Fail(onFailed);
    const AwaitedText token;
    _authManager->Auth(token.Receiver(), startAnew);
    // There is no time limit here: Auth has to deliver a text for a failed sign-in too, or the
    // routine stays at this line.
    co_await WaitUntil([&] { return token.HasCome(); });
    if (token.Text().empty()) co_return Fail(onFailed);

    _serverData->FirebaseToken = token.Text();
    co_await ConnectStart(std::move(callback), std::move(onFailed));
}

std::optional<platform::CloudFault> ServerManager::SignInFault() const {
    return _authManager ? _authManager->Fault() : std::nullopt;
}

Routine ServerManager::GetRefLink() {
    // The first call only starts the network's client; it takes the second to be sure of the activation.
    if (!Entry::Services().social.IsInitialized()) Entry::FB().Init();
    Entry::FB().Init();

    std::string& refLink = _serverData.value().RefLink;
    // The link is chosen by rank: a Non-organic install gives its campaign values and ends the
    // search, then the stored referrer counts, then a plain organic mark. Without attribution data
    // `install` is empty, and the link may stay empty until Facebook's answer.
    const std::string install = AttributionValue("af_status");
    if (install == "Non-organic") {
        refLink = Format("utm_campaign={0}&utm_medium={1}&utm_source={2}&utm_content={3}", AttributionValue("campaign"),
                         AttributionValue("af_sub1"), AttributionValue("af_sub2"), AttributionValue("af_sub3"));
        co_return;
    }
    refLink = Entry::Preferences().GetString("referrer");
    if (!refLink.empty()) {
        Entry::Log("AnalyticRegisterData Referrer = " + refLink);
    } else if (install == "Organic") {
        refLink = "utm_medium=organic";
    }

    const AwaitedText deferred;
    Entry::FB().GetFacebookReferrer(deferred.Receiver());
    // At most 16 waits of 0.25 seconds. A text that comes later is no longer used.
    for (Seconds waited{0}; !deferred.HasCome() && waited < kReferralWait; waited += kReferralPoll) {
        co_await Wait(kReferralPoll);
    }
    // A deferred link replaces the stored or organic one; an empty answer leaves it.
    if (!deferred.Text().empty()) _serverData->RefLink = deferred.Text();
}

Routine ServerManager::ConnectStart(ConnectCallback callback, Action onFailed) {
    platform::Device& device = Entry::Services().device;
    const AwaitedText advertisingId;
    // When the device takes no request there is nothing to wait for, and `adv_id` goes out empty.
    if (device.RequestAdvertisingId(advertisingId.Receiver())) {
        co_await WaitUntil([&] { return advertisingId.HasCome(); });
    }

    const Json body{{"token", _serverData->FirebaseToken},
                    {"adv_id", advertisingId.Text()},
                    {"device", device.Model()},
                    {"nickname", nullptr},
                    {"platform", device.OperatingSystem()},
                    {"ref_link", _serverData->RefLink},
                    {"client_version", Entry::Settings().applicationVersion}};
    // The callbacks are captured by copy, for the answer may come after this routine is over. On
    // status 0 the session is stored and the loading begun before `callback` runs; on a refusal
    // `callback` hears the answer first and `onFailed` follows.
    const auto onAnswer = [this, callback, onFailed](const ConnectResponse& answer) {
        if (answer.IsSuccess()) ConnectEventHandler(answer, onFailed);
        Call(callback, answer);
        if (!answer.IsSuccess()) Call(onFailed);
    };
    ProcessQueueData request = Post<ConnectResponse>("/api/auth/firebase/", body, onAnswer, onFailed);
    request.isSecret = true;
    request.needsSession = false;
    AddToQueue(std::move(request));
}

void ServerManager::ConnectEventHandler(const ConnectResponse& answer, const Action& onFailed) {
    // The token has to be in place before LoadContent, whose requests need a session.
    _serverData->AccessToken = answer.access_token;
    _serverData->IsNewUser = answer.is_new_user;
    _serverData->Id = answer.user_id;
    _serverData->ContentVersion = answer.content_version;
    Status = ServerManagerStatus::Connected;
    LoadContent(onFailed);
}

// Runs the steps in a chain: content, then the profile, then DataLoaded, with the profile asked
// for once the content is in. The status is set ahead of the event, so a listener that reads it
// finds DataLoaded.
void ServerManager::LoadContent(const Action& onFailed) {
    const auto onProfile = [this] {
        Status = ServerManagerStatus::DataLoaded;
        OnCompleteLoadingProfile.Raise();
    };
    const auto onContent = [this, onProfile, onFailed] {
        Status = ServerManagerStatus::LoadingDynamicData;
        GetProfile(onProfile, onFailed);
    };
    Status = ServerManagerStatus::LoadingStaticData;
    GetContent(onContent, onFailed);
}

void ServerManager::GetContent(Action callback, Action onFailed) {
    const auto onSuccess = [callback](const ContentResponse& answer) {
        GetStaticDataEventHandler(answer);
        Call(callback);
    };
    Send(Get("/api/content/", UnlessRefused<ContentResponse>(onSuccess, onFailed), onFailed));
}

// Starts its own transfer instead of waiting in the queue, so a report can be answered while this
// GET is under way. With 7 posts answered at the start and 8 at the answer, a call without a
// callback drops the profile and leaves GetProfileEventHandler uncalled. A caller that waits gets
// the profile regardless.
void ServerManager::GetProfile(Action callback, Action onFailed) {
    console::Info("Get profile started");
    const auto onSuccess = [this, callback, onFailed, answeredBefore = _postsAnswered](const ProfileResponse& answer) {
        // This profile may be older than the one that a report has brought meanwhile. The sync asks again.
        if (!callback && _postsAnswered != answeredBefore) return;
        GetProfileEventHandler(answer);
        // An answer of status 0 without a profile counts as a failure.
        Call(answer.profile ? callback : onFailed);
    };
    ProcessQueueData request = Get("/api/profile/", UnlessRefused<ProfileResponse>(onSuccess, onFailed), onFailed);
    request.ticket = _waitingProfiles;
    if (CheckInternetConnection(request)) StartRoutine(Transfer(std::move(request)));
}

void ServerManager::StartServerSync() {
    if (!_sync.IsRunning()) _sync = AsyncUtil::Execute(ServerSync());
}

/// Asks once. Should that fail too, the sync is due at its next step. Before the first profile, there is no sync yet.
void ServerManager::SyncNow() {
    if (Status != ServerManagerStatus::DataLoaded) return;
    _lastUpdateTime = kSyncInterval;
    if (!IsProfileOutstanding()) GetProfile(nullptr, [] {});
}

Routine ServerManager::ServerSync() {
    for (;;) {
        // The time is counted in steps, not read from a clock: from zero, three waits of 10
        // seconds reach the 30 that make the next profile due. While one is outstanding the count
        // goes on, so that a due sync is tried again at the next step.
        if (_lastUpdateTime >= kSyncInterval && !IsProfileOutstanding()) GetProfile();
        co_await Wait(kSyncStep);
        _lastUpdateTime += kSyncStep;
    }
}

}  // namespace keeneye

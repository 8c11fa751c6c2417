/*
 * Implements the platform's service interfaces in memory, with public fields for both the answers
 * and the records. A test sets the answers before the game makes a call and reads the records
 * afterwards. Callbacks run inside the call that takes them, so state that a callback may look at
 * is updated first. FakeCloud alone keeps part of its state elsewhere, in an optional that it is
 * given by reference.
 */
#pragma once

#include <stdexcept>
#include <utility>

#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/cloud.h"
#include "platform/crash_reports.h"
#include "platform/device.h"
#include "platform/game_services.h"
#include "platform/notifications.h"
#include "platform/remote_push.h"
#include "platform/social_network.h"

// Each fake lists the answers that a test may set, then what it records. Left alone, they answer as the desktop
// does: at once and on the calling thread.

namespace keeneye::platform {

// Compares field by field, so a test can hold a whole log against the list it expects.
struct RecordedEvent {
    std::string name;
    EventParameters parameters;
    // An event without a value differs from one whose value is 0.
    std::optional<double> valueToSum;
    bool operator==(const RecordedEvent&) const = default;
};

struct FakeDevice final : Device {
    std::string model = "Test machine";
    std::string operatingSystem = "Test OS 1.0";
    int memoryMegabytes = 4096;
    std::string language = "en";
    std::optional<std::string> advertisingId;  ///< With none, the request is refused.
    std::string installReferrer;
    bool reachable = true;
    int keyboardHeight = 0;

    int vibrations = 0;
    // One entry for each call, including those that pass no timeout, so the size is the number of
    // calls.
    std::vector<std::optional<Seconds>> sleepTimeouts;
    std::vector<std::string> openedUrls;

    std::string Model() const override { return model; }
    std::string OperatingSystem() const override { return operatingSystem; }
    int MemoryMegabytes() const override { return memoryMegabytes; }
    std::string Language() const override { return language; }
    // On refusal the callback is never run; the returned false is the only sign. Otherwise the
    // answer arrives before the return.
    bool RequestAdvertisingId(std::function<void(std::string)> answer) override {
        if (advertisingId) answer(*advertisingId);
        return advertisingId.has_value();
    }
    std::string InstallReferrer() const override { return installReferrer; }
    bool IsNetworkReachable() const override { return reachable; }
    int OnScreenKeyboardHeight() const override { return keyboardHeight; }
    void Vibrate() override { ++vibrations; }
    void SetSleepTimeout(std::optional<Seconds> timeout) override { sleepTimeouts.push_back(timeout); }
    void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }
};

// Operations enter themselves in `calls` through Result or Faulty. Those that can change the user
// go through Become, which stores the new one before the callback hears of it. As the user lives
// outside, a second fake built on the same optional starts out signed in.
struct FakeCloud final : Cloud {
    explicit FakeCloud(std::optional<CloudUser>& storedUser) : user(storedUser) {}

    // Has to outlive this fake.
    std::optional<CloudUser>& user;
    int dependencyStatus = kAvailable;
    CloudOutcome anonymousOutcome = CloudOutcome::Succeeded;
    CloudOutcome signInOutcome = CloudOutcome::Failed;  ///< Of `CreateUser` too.
    CloudOutcome linkOutcome = CloudOutcome::Failed;
    CloudOutcome tokenOutcome = CloudOutcome::Succeeded;
    // StartAnew puts another in its place, so a token asked for afterwards differs from an earlier
    // one.
    std::string idToken = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
    /// What stands in the anonymous sign-in's way on this machine. `StartAnew` clears a damaged account's.
    std::optional<CloudFault> anonymousFault;

    // CheckAndFixDependencies and CurrentUser leave no entry here.
    std::vector<std::string> calls;  ///< The names of the operations, in order.
    std::vector<CloudCredential> credentials;

    void CheckAndFixDependencies(std::function<void(int)> answer) override { answer(dependencyStatus); }
    void CreateApp(const CloudOptions&) override { calls.emplace_back("CreateApp"); }
    std::optional<CloudUser> CurrentUser() override { return user; }
    void SignInAnonymously(UserAnswer answer) override {
        // The fault goes before `anonymousOutcome`, which is then not looked at, and the user
        // stays as it was.
        if (anonymousFault) return answer(Faulty("SignInAnonymously"));
        answer(Become("SignInAnonymously", anonymousOutcome, {"anonymous-user"}));
    }
    void StartAnew(UserAnswer answer) override {
        // A fault of another kind than Damaged stays set, so trying again meets it again.
        if (anonymousFault && anonymousFault->kind != CloudFault::Kind::Damaged) return answer(Faulty("StartAnew"));
        // The fault is cleared and the token replaced before the outcome counts, so both have
        // changed even when the new sign-in is refused.
        anonymousFault.reset();
        idToken = "ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100";
        answer(Become("StartAnew", anonymousOutcome, {"new-anonymous-user"}));
    }
    void SignIn(const CloudCredential& credential, UserAnswer answer) override {
        credentials.push_back(credential);
        // The answer is the same user whatever the credential; a test tells the attempts apart by
        // `credentials`.
        answer(Become("SignIn", signInOutcome, {"known-user", "Robin", false}));
    }
    void Link(const CloudCredential& credential, UserAnswer answer) override {
        credentials.push_back(credential);
        // Linking keeps the current user's id, so the account stays the same and gains a name.
        // Without a user the id is empty.
        answer(Become("Link", linkOutcome, {user ? user->id : "", "Robin", false}));
    }
    void CreateUser(const std::string& email, const std::string&, UserAnswer answer) override {
        // Shares its outcome with SignIn. The second string is ignored, and nothing is added to
        // `credentials`.
        answer(Become("CreateUser", signInOutcome, {"new-user", email, false}));
    }
    void RequestIdToken(bool, TokenAnswer answer) override { answer(Result("RequestIdToken", tokenOutcome, idToken)); }

private:
    template <typename T>
    CloudResult<T> Result(const std::string& call, CloudOutcome outcome, T value) {
        // Entered before the outcome is looked at, so refused calls are listed too.
        calls.push_back(call);
        if (outcome == CloudOutcome::Succeeded) return {outcome, std::move(value)};
        return {outcome, {}, call + " was refused"};
    }

    // Needs `anonymousFault` to be set, which both callers check first. The result carries a copy,
    // so it stays whole after the fault is cleared.
    CloudResult<CloudUser> Faulty(const std::string& call) {
        calls.push_back(call);
        return {.error = call + " found a fault in " + anonymousFault->file, .fault = anonymousFault};
    }

    CloudResult<CloudUser> Become(const std::string& call, CloudOutcome outcome, const CloudUser& next) {
        // A refused or failed call leaves the previous user signed in. Become runs in full before
        // its result goes to the callback, which can therefore already read the new user.
        if (outcome == CloudOutcome::Succeeded) user = next;
        return Result(call, outcome, next);
    }
};

struct FakeGameServices final : GameServices {
    bool signsIn = false;
    std::string serverAccessCode;

    int activations = 0;
    int signInRequests = 0;

    void Activate() override { ++activations; }
    void SignIn(std::function<void(bool)> answer) override {
        // Counts refused requests as well.
        ++signInRequests;
        answer(signsIn);
    }
    void RequestServerAccessCode(bool, std::function<void(std::string)> answer) override { answer(serverAccessCode); }
};

struct FakeSocialNetwork final : SocialNetwork {
    bool initializes = true;
    std::optional<SocialAccessToken> grantedAtLogIn;  ///< With none, the player cancels.
    // Given to every query alike; a test that needs different answers has to change it between
    // requests.
    SocialResult graphAnswer;
    AppLink deferredLink;

    bool initialized = false;
    std::optional<SocialAccessToken> accessToken;
    int activations = 0;
    std::vector<RecordedEvent> events;
    std::vector<std::vector<std::string>> logIns;  ///< The permissions that each asked for.
    std::vector<std::string> graphQueries;

    void Initialize(std::function<void()> done) override {
        // `done` runs even when this leaves it uninitialized, so a caller learns of the failure
        // only from IsInitialized.
        initialized = initializes;
        done();
    }
    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override { ++activations; }
    void LogAppEvent(std::string_view name, std::optional<double> value, const EventParameters& parameters) override {
        events.push_back({std::string(name), parameters, value});
    }
    void LogIn(const std::vector<std::string>& readPermissions, Answer answer) override {
        logIns.push_back(readPermissions);
        // Set before the answer, so the callback can read the new token. A cancelled log-in also
        // drops a token that was held before.
        accessToken = grantedAtLogIn;
        answer({.rawResult = accessToken ? "granted" : "cancelled"});
    }
    std::optional<SocialAccessToken> CurrentAccessToken() const override { return accessToken; }
    void GraphRequest(std::string_view query, Answer answer) override {
        graphQueries.emplace_back(query);
        answer(graphAnswer);
    }
    void FetchDeferredAppLink(std::function<void(AppLink)> answer) override { answer(deferredLink); }
};

struct FakeAttribution final : Attribution {
    /// With none, nothing is reported until the test calls `listener` itself.
    std::optional<ConversionData> conversionData = ConversionData{{"af_status", "Organic"}};

    int starts = 0;
    // Kept after Start, so a test can report a conversion later or more than once. Another Start
    // replaces it.
    ConversionListener listener;
    std::vector<std::string> events;
    std::vector<std::pair<std::string, std::string>> log;

    void Start(std::string_view, std::string_view, ConversionListener newListener) override {
        ++starts;
        listener = std::move(newListener);
        // Uses the stored listener, because the parameter has been moved from. A listener without
        // this callback is left alone.
        if (conversionData && listener.onConversionData) listener.onConversionData(*conversionData);
    }
    void SendEvent(std::string_view name) override { events.emplace_back(name); }
    void Log(std::string_view label, std::string_view text) override { log.emplace_back(label, text); }
};

struct FakeAnalytics final : Analytics {
    bool collectionEnabled = false;
    std::vector<RecordedEvent> events;

    void SetCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void LogEvent(std::string_view name, const EventParameters& parameters) override {
        // Events logged while collection is off, as it is at first, are dropped and not kept for
        // later.
        if (collectionEnabled) events.push_back({std::string(name), parameters});
    }
};

struct FakeCrashReports final : CrashReports {
    std::string dsn;
    // Breadcrumbs, events and messages go to separate lists, so the order between one kind and
    // another is not recorded.
    std::vector<std::string> breadcrumbs;
    std::vector<CrashEvent> events;
    std::vector<std::string> messages;

    void SetDsn(std::string_view newDsn) override { dsn = newDsn; }
    void AddBreadcrumb(std::string_view message) override { breadcrumbs.emplace_back(message); }
    void CaptureEvent(const CrashEvent& event) override { events.push_back(event); }
    void CaptureMessage(std::string_view message) override { messages.emplace_back(message); }
};

struct FakeNotifications final : Notifications {
    // The channel comes as a separate argument of Schedule, so it is stored beside the
    // notification's own fields.
    struct Scheduled : Notification {
        std::string channelId;
    };

    // Registering a channel twice lists it twice, and CancelAll leaves the channels in place.
    std::vector<NotificationChannel> channels;
    std::vector<Scheduled> scheduled;

    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    void Schedule(const Notification& notification, std::string_view channelId) override {
        scheduled.push_back({notification, std::string(channelId)});
    }
    // Nothing else takes entries out: a notification whose time has passed stays listed until this
    // call.
    void CancelAll() override { scheduled.clear(); }
};

struct FakeRemotePush final : RemotePush {
    std::map<std::string, std::string> launchExtras;
    bool launchUnreadable = false;

    // A test plays the sender by calling a receiver from here. Setting one under a name already in
    // use replaces the old.
    std::map<std::string, Receiver> receivers;
    std::vector<std::string> staticCalls;  ///< As "class.method".

    void SetReceiver(std::string_view name, Receiver receiver) override {
        receivers[std::string(name)] = std::move(receiver);
    }
    bool CallStatic(std::string_view className, std::string_view method) override {
        staticCalls.push_back(std::string(className) + "." + std::string(method));
        // Reports success for whatever class and method are named, so the caller's path for a
        // failed call is not reached.
        return true;
    }
    std::optional<std::string> LaunchExtra(std::string_view key) const override {
        // Thrown before the lookup, so it hits every key, present or not.
        if (launchUnreadable) throw std::runtime_error("The launch cannot be read");
        const auto extra = launchExtras.find(std::string(key));
        // A missing extra gives no value, which differs from an extra whose text is empty.
        return extra == launchExtras.end() ? std::nullopt : std::optional(extra->second);
    }
};

}  // namespace keeneye::platform

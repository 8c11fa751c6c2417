#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/json_fwd.h"
#include "engine/core/random.h"
#include "engine/routine/routine.h"
#include "game/data/level_data.h"
#include "game/data/vanity_data.h"
#include "game/server/analytic_events.h"
#include "game/server/backoff.h"
#include "game/server/failure_log.h"
#include "game/server/kept_reports.h"
#include "game/server/match_reports.h"
#include "platform/cloud.h"

namespace keeneye {

namespace platform {
struct HttpResponse;
}  // namespace platform
class AuthManager;
class QueueResolver;
struct BaseResponse;
struct ConnectResponse;
struct ProcessQueueData;
enum class ServerURL;

enum class ServerManagerStatus {
    Idle,
    Inited,
    Connecting,
    Connected,
    Disconnected,
    LoadingStaticData,
    LoadingDynamicData,
    UpdateProfile,
    DataLoaded,
};

enum class VideoRewardType { None, Coins };

/// What became of the last request that failed, in the words that the player is told.
enum class ServerFailure {
    /// It never went out, or nothing came back to a request that changes nothing.
    NoConnection,
    /// A request that changes something went out and no answer came back. The server may well have acted on it, so
    /// the game asks for the profile at once.
    AnswerLost,
    /// An answer came that could not be read, or not taken in.
    Unreadable,
    /// The server answered no.
    Refused,
};

/// The login record. The two tokens are secrets: never log them.
struct ServerDataOld {
    std::string FirebaseToken;
    std::string AccessToken;
    std::int64_t ContentVersion = 0;
    int Id = 0;
    bool IsNewUser = false;
    std::string RefLink;
};

/// The client of the game server.
///
/// An answer with status 0 has its profile parsed before `callback` runs. For any other status an operation keeps
/// silent, unless its comment says "always" or its callback takes a flag. `onFailed` runs whenever `callback` will
/// not, and neither runs inside the call. Both outlive most callers, so wrap them in `Guarded`.
class ServerManager : public Object {
public:
    using FlagCallback = std::function<void(bool success)>;
    using ConnectCallback = std::function<void(const ConnectResponse& answer)>;
    using VersionCallback = std::function<void(const std::string& clientVersion, const std::string& countryCode)>;
    using RivalsCallback = std::function<void(std::vector<UserData> rivals)>;

    ServerManager();
    ~ServerManager() override;

    /// Raised when the connect sequence has loaded the content and the profile.
    Event<> OnCompleteLoadingProfile;
    /// Reserved: nothing raises these three yet.
    Event<> OnServerResponse, OnServerRequest;
    Event<ServerManagerStatus> OnStatusChanged;
    ServerManagerStatus Status = ServerManagerStatus::Idle;
    ServerURL ServerType{};
    std::string URL;

    /// Starts afresh, signed out, on the server that the configuration names.
    void Init();
    void Clear();
    /// Null before the first `Init`.
    const ServerDataOld* ServerData() const { return _serverData ? &*_serverData : nullptr; }
    /// The server's clock.
    UtcTime Time() const;
    /// The id of the running match; empty outside one.
    std::string CurrentMatchId() const;

    /// A plain GET of a full address, outside the queue. `onSuccess` gets any answer, also that of an HTTP error.
    /// With no connection the player is told so, and `onFail` runs when they close the message.
    Routine MakeRequest(std::string url, std::function<void(const platform::HttpResponse&)> onSuccess, Action onFail);

    /// Asks for the profile whenever 30 s have passed without one. A second call changes nothing while that runs.
    void StartServerSync();
    void ResetLastUpdateTime() { _lastUpdateTime = 0s; }
    bool FacebookAuthorized() const;
    /// True while a POST is queued or on its way, and while a kept report is to go without a pause after a failure.
    bool HasWaitingReports() const;
    /// True while a report that the player's progress hangs on waits for the server's answer. Such a report is kept
    /// on the disk, and sent again with growing pauses, until the server has answered it.
    bool HasKeptReports() const { return !_kept.IsEmpty(); }
    /// While it lives, the reports that are kept reach the disk in one write, so that a kill keeps all or none.
    KeptReports::Together KeepTogether() { return KeptReports::Together(_kept); }
    /// While it lives, the reports that are kept wait behind the one kept last: they go once the server has credited
    /// that one, also after a restart, and never when the server refuses it.
    KeptReports::Behind KeepBehindTheLast() { return KeptReports::Behind(_kept); }
    /// True while the report of a finished match is among them.
    bool HasKeptMatchReport() const;
    /// Sends the kept reports now, without waiting out the pause after a failure. `callback` runs once the server has
    /// answered them all, `onFailed` as soon as one of them fails to reach it again.
    void SendKeptReports(Action callback, Action onFailed);
    /// For a game that is closing: the kept reports go now, also one that is held back, and a failure ends the try.
    void SendKeptReportsBeforeQuitting();

    // Signing in. A GET that has no `onFailed` is sent again and again until it is answered.

    void GetClientVersionAndCountryCode(VersionCallback callback, Action onFailed = {});
    /// Signs in, then loads the content and the profile. `callback` gets the sign-in answer, whatever its status.
    /// The sequence ends in either `OnCompleteLoadingProfile` or `onFailed`. With `startAnew`, the player has chosen a
    /// new account over the damaged one that the last sign-in found.
    Routine Connect(ConnectCallback callback, Action onFailed = {}, bool startAnew = false);
    /// What on this machine kept the last sign-in from a token, if anything.
    std::optional<platform::CloudFault> SignInFault() const;
    /// The built-in server's own words for what on this machine made its last failure, such as a damaged record;
    /// empty once it answers again, and from any other server.
    const std::string& LocalServerFault() const { return _localServerFault; }
    /// Why the last request that failed did.
    ServerFailure LastFailure() const { return _lastFailure; }
    void GetContent(Action callback = {}, Action onFailed = {});
    /// Goes out at once, past the queue.
    void GetProfile(Action callback = {}, Action onFailed = {});

    // A match.

    /// Makes a new match id, and gives the rounds of a dropout `level` their opponent counts.
    void StartMatch(LevelPtr level, RivalsCallback callback, Action onFailed = {});
    /// Always.
    void StartRound(int roundId, Action callback = {}, Action onFailed = {});
    void FinishPicture(const FinishPictureData& data, Action callback = {}, Action onFailed = {});
    /// Always.
    void FinishRound(const FinishRoundData& data, Action callback = {}, Action onFailed = {});
    /// For `CompleteMatch`: until `ReleaseMatchReport`.
    static constexpr Seconds kUntilReleased = Seconds::max();
    /// Keeps the report on the disk at once, and sends it when `holdFor` has passed (at once after a restart or when
    /// the game closes); the match id is forgotten then. Its answer opens the next girl or room when this girl has
    /// reached her last outfit. The report is kept until the server answers it: `callback` runs on its status 0 and
    /// `onFailed` on its refusal, only in this run.
    void CompleteMatch(const CompleteMatchData& data, Action callback = {}, Action onFailed = {}, Seconds holdFor = 0s);
    /// Lets a match report that is held back go when `pause` has passed, unless it was to go sooner.
    void ReleaseMatchReport(Seconds pause);
    void OpenHint(const std::string& pictureId, int differenceId, FlagCallback callback = {}, Action onFailed = {});
    /// `lockId` tells this fine from the others of the match, so that the server takes it once however often it is
    /// sent. Its price grows with the fines already paid in the round of that order.
    void PayMissPenalty(int lockId, int round, FlagCallback callback = {}, Action onFailed = {});
    void ResetLoseTimer(Action callback = {}, Action onFailed = {});

    // Progression.

    /// Always.
    void UpgradeVanity(VanityType type, Action callback = {}, Action onFailed = {});
    /// Always.
    void SelectVanity(VanityType type, int gradeIndex, Action callback = {}, Action onFailed = {});
    void GetTreeGold(Action callback = {}, Action onFailed = {});
    void GetMoneyboxGold(Action callback = {}, Action onFailed = {});
    void BuyPresent(int girlId, int presentId, FlagCallback callback = {}, Action onFailed = {});
    void OpenGirl(int girlId, FlagCallback callback = {}, Action onFailed = {});
    void IncrementServerTime(int seconds, Action callback = {}, Action onFailed = {});
    void TakeVideoReward(VideoRewardType type, Action callback = {}, Action onFailed = {});
    void TakeVideoReward(Action callback = {}, Action onFailed = {});
    void AdView(Action callback = {}, Action onFailed = {});
    void ChangeProfileData(const std::optional<std::string>& icon, const std::optional<std::string>& nickname,
                           Action callback = {}, Action onFailed = {});
    void ResetProgress(Action callback = {}, Action onFailed = {});
    void CompleteTutorialStep(int stepId, Action callback = {}, Action onFailed = {});
    void ShowChangeLeaguePopup(Action callback = {}, Action onFailed = {});
    void ChangeShowRateUs(bool successfullyShown, Action callback = {}, Action onFailed = {});
    void SendEmail(const std::string& subject, const std::string& body, Action callback = {}, Action onFailed = {});
    void UpdateQuestGoal(int goalId, int goalProgress, Action callback = {}, Action onFailed = {});
    void TakeQuestReward(int questId, Action callback = {}, Action onFailed = {});
    void TakeReward(int rewardId, Action callback = {}, Action onFailed = {});
    void WatchComics(int comicsID, Action callback = {}, Action onFailed = {});

    /// Always. It is queued even while the network is unreachable.
    void SendEvent(AnalyticEventType type, const BaseAnalyticEvent& data, Action callback = {}, Action onFailed = {});

private:
    // server_transport.cpp
    /// The reachability gate: true when the request may go out. Offline, and before `Init`, it is failed.
    bool CheckInternetConnection(const ProcessQueueData& request);
    void Send(ProcessQueueData request);
    void AddToQueue(ProcessQueueData request);
    /// For a request that never went out.
    void Fail(Action onFailed);
    Routine Pump(std::shared_ptr<QueueResolver> queue);
    Routine Transfer(ProcessQueueData request);
    const std::string& SessionToken() const;
    bool IsError(const ProcessQueueData& request, const platform::HttpResponse& answer);
    void HandleAnswer(const ProcessQueueData& request, const std::string& text);
    void GiveUp(const ProcessQueueData& request, ServerFailure why);
    std::string ForLog(const ProcessQueueData& request, std::string answerText) const;
    Routine TransferAfter(Seconds pause, ProcessQueueData request);

    // server_kept_reports.cpp
    /// On the disk before it returns, and sent at once unless it is held back until it is released.
    void Keep(std::string path, const Json& body, Action callback, Action onFailed, bool isHeldBack = false);
    Routine KeepSending();
    void SendKeptWhenDue();
    void SendOldestKept();
    /// The first kept report has been answered: credited, or refused.
    void KeptAnswered(bool isCredited);
    /// The first kept report did not reach the server, or its answer did not reach the game.
    void KeptFailed();

    // server_connect.cpp
    Routine GetRefLink();
    Routine ConnectStart(ConnectCallback callback, Action onFailed);
    void ConnectEventHandler(const ConnectResponse& answer, const Action& onFailed);
    void LoadContent(const Action& onFailed);
    Routine ServerSync();
    void SyncNow();
    bool IsProfileOutstanding() const { return _waitingProfiles.use_count() > 1; }

    // server_endpoints.cpp
    void OpenRoom(int roomId, FlagCallback callback = {}, Action onFailed = {});
    /// The request that sends a kept report, and what its answer does.
    ProcessQueueData KeptRequest(const KeptReports::Report& report);
    /// Whether a report from an earlier run is whole, and one that this game keeps.
    static bool IsWholeReport(const KeptReports::Report& report);

    // response_handlers.cpp
    void GetProfileEventHandler(const BaseResponse& response);
    void CompleteMatchEventHandler(const BaseResponse& response, int currentGirlId, const Action& callback);
    void OpenWhatFollows(int girlId);

    std::shared_ptr<QueueResolver> _queueResolver;
    std::shared_ptr<AuthManager> _authManager;
    std::optional<ServerDataOld> _serverData;
    struct {
        std::string url, token;
    } _lastSession;
    RoutineHandle _sync;
    Seconds _lastUpdateTime{0};
    std::uint64_t _postsAnswered = 0;
    FailureLog _failureLog;
    std::string _localServerFault;
    ServerFailure _lastFailure = ServerFailure::NoConnection;
    KeptReports _kept;
    /// The ids of quest goals' steps: a stream of its own, which takes nothing from the game's numbers and yet
    /// differs from one run to the next as they do.
    RandomStream _stepIds{RandomStream(Random()).Next() ^ 0x57E9'1D5A'C0FF'EE00};
    struct KeptWaiter {
        Action callback, onFailed;
    };
    std::vector<KeptWaiter> _keptWaiters;
    RoutineHandle _keptSender;
    Backoff _keptPause;
    /// Real time from which the first kept report may go out again.
    Seconds _keptDueAt{0};
    bool _keptInFlight = false;
    /// Each request of that kind holds a share until it is over, however it ends.
    std::shared_ptr<void> _waitingPosts, _waitingProfiles;
};

}  // namespace keeneye

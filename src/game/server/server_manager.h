#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/json_fwd.h"
#include "engine/routine/routine.h"
#include "game/data/level_data.h"
#include "game/data/vanity_data.h"
#include "game/server/analytic_events.h"
#include "game/server/match_reports.h"

namespace keeneye {

class AuthManager;
class QueueResolver;
struct BaseResponse;
struct ConnectResponse;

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
    using RivalsCallback = std::function<void(std::vector<UserData> rivals)>;

    ServerManager();
    ~ServerManager() override;

    /// Raised when the connect sequence has loaded the content and the profile.
    Event<> OnCompleteLoadingProfile;
    ServerManagerStatus Status = ServerManagerStatus::Idle;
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
    Routine MakeRequest(std::string url, std::function<void(const std::string& text)> onSuccess, Action onFail);

    // A match.

    /// Makes a new match id, and gives the rounds of a dropout `level` their opponent counts.
    void StartMatch(LevelPtr level, RivalsCallback callback, Action onFailed = {});
    /// Always.
    void StartRound(int roundId, Action callback = {}, Action onFailed = {});
    void FinishPicture(const FinishPictureData& data, Action callback = {}, Action onFailed = {});
    /// Always.
    void FinishRound(const FinishRoundData& data, Action callback = {}, Action onFailed = {});
    /// Forgets the match id, and opens the next girl or room when this girl has reached her last outfit.
    void CompleteMatch(const CompleteMatchData& data, Action callback = {}, Action onFailed = {});
    void OpenHint(const std::string& pictureId, int differenceId, FlagCallback callback = {}, Action onFailed = {});
    void PayMissPenalty(FlagCallback callback = {}, Action onFailed = {});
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
    std::optional<ServerDataOld> _serverData;
};

}  // namespace keeneye

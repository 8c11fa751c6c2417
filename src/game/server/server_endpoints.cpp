// What the game asks of its server once it is signed in: one path, one body and one answer rule each.

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/home/quests/quest_manager.h"
#include "game/server/requests.h"
#include "game/server/response_handlers.h"
#include "game/server/server_manager.h"
#include "platform/storage.h"

namespace keeneye {
namespace {

using namespace requests;

constexpr std::string_view kMatchIdKey = "CurrentMatchId";
// These paths also name the kind of a kept report: KeptShape and KeptRequest choose by them, and
// they are part of the report. If one changes, a report that an earlier run left under the old
// path fails IsWholeReport.
constexpr std::string_view kCompleteMatchPath = "/api/complete_match/";
constexpr std::string_view kQuestGoalPath = "/api/update_quest_goal/";
constexpr std::string_view kTutorialPath = "/api/complete_tutorial/";

Json NoFields() {
    // An empty object, since a Json without a value would be written as null.
    return Json::object();
}

/// A version 4 GUID.
std::string NewMatchId() {
    // The third group is a fixed 4 and 12 bits of `high`. For the fourth, `low >> 50` leaves 14
    // bits, at most 3fff, and 0x8000 sets the top two to binary 10, so it runs from 8000 to bfff.
    // With 32, 16, 12, 14 and 48 bits, 122 of the 128 drawn are used.
    const std::uint64_t high = Random().Next(), low = Random().Next();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

// KeptShape takes its list of fields from this body as well. A field added or removed here makes
// reports of the older form, left by an earlier run, fail IsWholeReport; `girl_id` must stay, for
// KeptRequest reads it back.
Json CompleteMatchBody(const std::string& matchId, const CompleteMatchData& data) {
    return {{"match_id", matchId},
            {"medals_count", data.medalsCount},
            {"is_win", data.isWin},
            {"result", data.result},
            {"total_differences", data.foundedDifCount},
            {"total_wrong_clicks", data.missClicksCount},
            {"total_hints", data.hints},
            {"total_spent_coins_hints", data.hintsCoins},
            {"total_spent_coins_fines", data.finesCoins},
            {"is_special", data.isSpecial},
            {"stars_count", data.starsCount},
            {"girl_id", data.girlId}};
}

// The progress goes out as a floating-point number, yet KeptRequest and IsWholeReport read it back
// as an int.
Json QuestGoalBody(int goalId, int goalProgress, const std::string& stepId) {
    return {{"goal_id", goalId}, {"goal_progress", static_cast<double>(goalProgress)}, {"step_id", stepId}};
}

Json TutorialBody(int stepId) {
    return {{"tutorial_step_id", stepId}};
}

/// The body of each report that is kept, with every field of the type that it has.
std::optional<Json> KeptShape(std::string_view path) {
    // The values do not matter here, just the names and types of the fields. A path without a line
    // here gets no shape and never counts as whole, so a new kind of kept report needs one.
    if (path == kCompleteMatchPath) return CompleteMatchBody("", {});
    if (path == kQuestGoalPath) return QuestGoalBody(0, 0, "");
    if (path == kTutorialPath) return TutorialBody(0);
    return std::nullopt;
}

/// Counts the coins towards the quests before the callback runs.
Action CollectingCoins(int coins, Action callback) {
    return [coins, callback = std::move(callback)] {
        AdvanceQuests(QuestGoalType::CollectCoins, coins);
        Call(callback);
    };
}

}  // namespace

std::string ServerManager::CurrentMatchId() const {
    return Entry::Preferences().GetString(kMatchIdKey);
}

void ServerManager::StartMatch(LevelPtr level, RivalsCallback callback, Action onFailed) {
    // The id is stored before the request goes out, so that rounds and pictures can name the match
    // before the server has answered, and even if the request fails.
    const std::string matchId = NewMatchId();
    console::Info(matchId);
    Entry::Preferences().SetString(kMatchIdKey, matchId);

    const auto handler = [=](const StartMatchResponse& answer) { StartMatchEventHandler(answer, *level, callback); };
    const Json body{{"match_id", matchId}, {"is_special", level->IsRare}};
    Send(Handled<StartMatchResponse>("/api/start_match/", body, handler, onFailed));
}

void ServerManager::StartRound(int roundId, Action callback, Action onFailed) {
    // The match id is read now and goes into the body, so a request that waits in the queue keeps
    // it though the stored id changes.
    Send(Always("/api/start_round/", {{"match_id", CurrentMatchId()}, {"round_id", roundId}}, callback, onFailed));
}

void ServerManager::FinishPicture(const FinishPictureData& data, Action callback, Action onFailed) {
    // `differences_id` carries the list of ones and zeros, not ids: of five differences with the
    // first and third found, it is [1,0,1,0,0].
    const Json body{{"match_id", CurrentMatchId()},
                    {"picture_id", data.picId},
                    {"spent_coins_fines", data.spendCoins},
                    {"wrong_clicks", data.wrongClicks},
                    {"spent_coins_hints", data.hintCoins},
                    {"g_medals", data.medals},
                    {"hints", data.hints},
                    {"differences_id", data.foundedDifferences},
                    {"is_shown_difference", data.showenDifs},
                    {"bot_1_g_medals", data.bot_1_g_medals},
                    {"bot_2_g_medals", data.bot_2_g_medals},
                    {"bot_1_found_differences", data.bot_1_found_differences},
                    {"bot_2_found_differences", data.bot_2_found_differences},
                    {"bot_1_is_opened_difference", data.bot_1_is_opened_difference},
                    {"bot_2_is_opened_difference", data.bot_2_is_opened_difference}};
    Send(OnSuccess("/api/finish_picture/", body, callback, onFailed));
}

void ServerManager::FinishRound(const FinishRoundData& data, Action callback, Action onFailed) {
    const Json body{{"match_id", CurrentMatchId()},
                    {"g_medals", data.medalsCount},
                    {"g_stars", data.starsCount},
                    {"total_g_medals", data.total_g_medals},
                    {"place", data.place},
                    {"bot_1_total_differences", data.bot_1_total_differences},
                    {"bot_2_total_differences", data.bot_2_total_differences},
                    {"bot_1_total_medals", data.bot_1_total_medals},
                    {"bot_2_total_medals", data.bot_2_total_medals},
                    {"bot_1_place", data.bot_1_place},
                    {"bot_2_place", data.bot_2_place},
                    {"total_wrong_clicks", data.total_wrong_clicks},
                    {"total_spent_coins_fines", data.total_spent_coins_fines},
                    {"total_differences", data.total_differences},
                    {"total_spent_coins_hints", data.total_spent_coins_hints},
                    {"total_g_stars", data.total_g_stars},
                    {"total_hints", data.total_hints},
                    {"rounds", data.round_order}};
    // A refusal still runs `callback` here; in FinishPicture a refusal runs `onFailed`.
    Send(Always("/api/finish_round/", body, callback, onFailed));
}

void ServerManager::CompleteMatch(const CompleteMatchData& data, Action callback, Action onFailed, Seconds holdFor) {
    // The body takes the match id now, before ReleaseMatchReport can delete it. The report is kept
    // as held; `kUntilReleased` leaves it so for a later call of ReleaseMatchReport, while another
    // value sets the time of release right away.
    Keep(std::string(kCompleteMatchPath), CompleteMatchBody(CurrentMatchId(), data), std::move(callback),
         std::move(onFailed), true);
    if (holdFor != kUntilReleased) ReleaseMatchReport(holdFor);
}

void ServerManager::ReleaseMatchReport(Seconds pause) {
    pause = std::max(pause, Seconds{0});
    // A release can be brought forward, not put off. Set at 100 with a pause of 5, the report is
    // due at 105; a call at 101 with a pause of 3 makes it 104, while one with a pause of 10 finds
    // nothing held longer and ends here.
    if (!_kept.Release(kCompleteMatchPath, Time::Real() + pause)) return;
    // The reports of the pictures and rounds that the match ended before still name it meanwhile.
    const auto forget = [matchId = CurrentMatchId()] {
        // A new match may have begun during the pause. Its id differs from the captured one and
        // must stay.
        if (Entry::Preferences().GetString(kMatchIdKey) == matchId) Entry::Preferences().DeleteKey(kMatchIdKey);
    };
    if (pause > 0s) {
        // In real time, because the report's release is set by Time::Real too.
        tween::After(*this, pause, forget).InRealTime();
    } else {
        forget();
        SendKeptWhenDue();
    }
}

bool ServerManager::HasKeptMatchReport() const {
    return _kept.Holds(kCompleteMatchPath);
}

ProcessQueueData ServerManager::KeptRequest(const KeptReports::Report& report) {
    // What the handler needs is read from the stored body, not from the caller, so a report of an
    // earlier run is handled alike; it merely has no callbacks. The body must be whole, or the
    // reads here throw.
    const Json body = json::Parse(report.body);
    Handler<VoidResponse> handler;
    if (report.path == kCompleteMatchPath) {
        handler = [this, girlId = json::As<int>(body.at("girl_id")), callback = report.callback](
                      const VoidResponse& answer) { CompleteMatchEventHandler(answer, girlId, callback); };
    } else if (report.path == kQuestGoalPath) {
        handler = [goalId = json::As<int>(body.at("goal_id")), progress = json::As<int>(body.at("goal_progress")),
                   callback = report.callback](const VoidResponse& answer) {
            UpdateQuestGoalEventHandler(answer, goalId, progress, callback);
        };
    } else {
        handler = [callback = report.callback](const VoidResponse& answer) { BaseEventHandler(answer, callback); };
    }
    // It may be refused for an earlier copy that the server acted on, whose answer was lost.
    const auto onRefused = [this, onFailed = report.onFailed] {
        // Handled uses this step for a refusal and as the request's own `onFailed`. The profile is
        // asked for before the caller hears of it, since what the earlier copy earned may already
        // stand there.
        SyncNow();
        Call(onFailed);
    };
    ProcessQueueData request = Handled(report.path, body, handler, onRefused);
    request.isKept = true;
    return request;
}

bool ServerManager::IsWholeReport(const KeptReports::Report& report) {
    const std::optional<Json> shape = KeptShape(report.path);
    if (!shape) return false;
    try {
        const Json body = json::Parse(report.body);
        // An equal count and a hit for each name below together mean the same fields, with none
        // extra. A quest step with two of its three fields fails here; one with three, of which
        // one has another name, fails at the search.
        if (body.size() != shape->size()) return false;
        for (const auto& [key, value] : shape->items()) {
            const Json* stored = json::Find(body, key);
            if (!stored) return false;
            // Reading each field as what it is checks its type and its range. An id is never empty.
            if (value.is_boolean()) {
                // The value read is not used: a wrong type throws, and the catch below turns that
                // into false.
                json::As<bool>(*stored);
            } else if (value.is_string()) {
                if (json::As<std::string>(*stored).empty()) return false;
            } else {
                json::As<int>(*stored);
            }
        }
        return true;
    } catch (const json::Error&) {
        return false;
    }
}

void ServerManager::OpenHint(const std::string& pictureId, int differenceId, FlagCallback callback, Action onFailed) {
    console::Info(CurrentMatchId());
    const Json body{{"match_id", CurrentMatchId()}, {"picture_id", pictureId}, {"difference_id", differenceId}};
    // A refusal gives `callback` false; `onFailed` is left for a request that fails itself.
    Send(WithFlag("/api/open_hint/", body, callback, onFailed));
}

void ServerManager::PayMissPenalty(int lockId, int round, FlagCallback callback, Action onFailed) {
    const Json body{{"match_id", CurrentMatchId()}, {"lock_id", lockId}, {"round_id", round}};
    Send(WithFlag("/api/pay_miss_penalty/", body, callback, onFailed));
}

void ServerManager::ResetLoseTimer(Action callback, Action onFailed) {
    Send(OnSuccess("/api/reset_lose_timer/", NoFields(), callback, onFailed));
}

void ServerManager::UpgradeVanity(VanityType type, Action callback, Action onFailed) {
    // `callback` runs for a refusal too and is not told of it, so a caller that must know has to
    // look at the profile.
    Send(Always("/api/upgrade_vanity_item/", {{"id", type}}, callback, onFailed));
}

void ServerManager::SelectVanity(VanityType type, int gradeIndex, Action callback, Action onFailed) {
    Send(Always("/api/select_vanity_item/", {{"id", type}, {"grade_index", gradeIndex}}, callback, onFailed));
}

void ServerManager::GetTreeGold(Action callback, Action onFailed) {
    // Counts one coin towards the quests, whatever the answer says.
    Send(OnSuccess("/api/get_tree_gold/", NoFields(), CollectingCoins(1, callback), onFailed));
}

void ServerManager::GetMoneyboxGold(Action callback, Action onFailed) {
    // Read before the request goes out: OnSuccess takes in the answer's profile before the
    // callback runs, and by then BoxCoins may hold another amount. With 40 coins in the box now,
    // the quests count 40.
    const int coins = Entry::Content().Profile.BoxCoins;
    Send(OnSuccess("/api/get_box_coin/", NoFields(), CollectingCoins(coins, callback), onFailed));
}

void ServerManager::BuyPresent(int girlId, int presentId, FlagCallback callback, Action onFailed) {
    Send(WithFlag("/api/girl/present/", {{"girl_id", girlId}, {"present_id", presentId}}, callback, onFailed));
}

void ServerManager::OpenGirl(int girlId, FlagCallback callback, Action onFailed) {
    Send(WithFlag("/api/girl/", {{"girl_id", girlId}}, callback, onFailed));
}

void ServerManager::OpenRoom(int roomId, FlagCallback callback, Action onFailed) {
    Send(WithFlag("/api/room/", {{"room_id", roomId}}, callback, onFailed));
}

void ServerManager::IncrementServerTime(int seconds, Action callback, Action onFailed) {
    Send(OnSuccess("/api/inc_server_time/", {{"seconds", seconds}}, callback, onFailed));
}

void ServerManager::TakeVideoReward(VideoRewardType type, Action callback, Action onFailed) {
    Send(OnSuccess("/api/take_video_reward/", {{"reward_type", type}}, callback, onFailed));
}

void ServerManager::TakeVideoReward(Action callback, Action onFailed) {
    // The same path as with a type, but with no `reward_type` field at all.
    Send(OnSuccess("/api/take_video_reward/", NoFields(), callback, onFailed));
}

void ServerManager::AdView(Action callback, Action onFailed) {
    Send(OnSuccess("/api/ad_view/", NoFields(), callback, onFailed));
}

void ServerManager::ChangeProfileData(const std::optional<std::string>& icon,
                                      const std::optional<std::string>& nickname, Action callback, Action onFailed) {
    // Both fields are sent in any case, null for the one not given: a new icon alone goes out as
    // {"icon": "a", "nickname": null}.
    const Json body{{"icon", OrNull(icon)}, {"nickname", OrNull(nickname)}};
    Send(OnSuccess("/api/profile_update/", body, callback, onFailed));
}

void ServerManager::ResetProgress(Action callback, Action onFailed) {
    Send(OnSuccess("/api/reset_progress/", NoFields(), callback, onFailed));
}

/// Kept, for a guide that has ended must not come back. The server counts a step once, however often it hears of it.
void ServerManager::CompleteTutorialStep(int stepId, Action callback, Action onFailed) {
    Keep(std::string(kTutorialPath), TutorialBody(stepId), std::move(callback), std::move(onFailed));
}

void ServerManager::ShowChangeLeaguePopup(Action callback, Action onFailed) {
    Send(OnSuccess("/api/show_change_league_popup/", NoFields(), callback, onFailed));
}

void ServerManager::ChangeShowRateUs(bool successfullyShown, Action callback, Action onFailed) {
    Send(OnSuccess("/api/change_show_rate_us/", {{"disabled", successfullyShown}}, callback, onFailed));
}

void ServerManager::SendEmail(const std::string& subject, const std::string& body, Action callback, Action onFailed) {
    Send(OnSuccess("/api/send_email/", {{"subject", subject}, {"body", body}}, callback, onFailed));
}

/// Kept, each step with an id of its own, by which the server counts it once however often it hears of it.
void ServerManager::UpdateQuestGoal(int goalId, int goalProgress, Action callback, Action onFailed) {
    // Drawn once per step and stored in the body, so a resent report has the same id, while two
    // equal advances of one goal draw an id apiece. The format pads to 16 hex digits: 255 becomes
    // 00000000000000ff.
    const std::uint64_t id = _stepIds.Next();
    Keep(std::string(kQuestGoalPath), QuestGoalBody(goalId, goalProgress, fmt::format("{:016x}", id)),
         std::move(callback), std::move(onFailed));
}

void ServerManager::TakeQuestReward(int questId, Action callback, Action onFailed) {
    // Has a handler of its own for the log line; the profile and `callback` follow as in
    // OnSuccess, and a refusal runs `onFailed`.
    const auto handler = [=](const VoidResponse& answer) { TakeQuestRewardEventHandler(answer, questId, callback); };
    Send(Handled("/api/take_quest_reward/", {{"quest_id", questId}}, handler, onFailed));
}

void ServerManager::TakeReward(int rewardId, Action callback, Action onFailed) {
    Send(OnSuccess("/api/take_reward/", {{"reward_id", rewardId}}, callback, onFailed));
}

void ServerManager::WatchComics(int comicsID, Action callback, Action onFailed) {
    Send(OnSuccess("/api/watch_comics/", {{"comics_id", comicsID}}, callback, onFailed));
}

}  // namespace keeneye

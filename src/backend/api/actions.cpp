/*
 * Ties the path of a POST to the function that carries it out. A handler reads its fields from the
 * body, which throws an HttpError for a bad one, and hands them with the turn to the domain code.
 * The service finds the handler with FindAction and runs it inside a store transaction, between
 * two CatchUp calls, then saves the player. Handlers therefore change the player in memory and
 * leave the saving to the service, and an exception from one undoes the whole request.
 */
#include "backend/api/actions.h"

#include "backend/api/limits.h"
#include "backend/api/message.h"
#include "backend/api/request_body.h"
#include "backend/domain/account.h"
#include "backend/domain/coins.h"
#include "backend/domain/estate.h"
#include "backend/domain/matches.h"
#include "backend/domain/quests.h"
#include "backend/domain/rooms.h"
#include "backend/storage/store.h"

namespace keeneye::backend {
namespace {

void OnStartMatch(Call& call) {
    // The reference points into the answer, so what is pushed here lands there. Add no other key
    // to the answer while it is in use: ordered_json keeps its fields in a vector, and a new one
    // may move the array.
    Json& rivals = call.answer["rivals"] = Json::array();
    for (const Rival& rival : StartMatch(call.turn, call.body.Text("match_id"), call.body.Bool("is_special"))) {
        rivals.push_back(RivalView(rival));
    }
}

void OnStartRound(Call& call) {
    StartRound(call.turn, call.body.Text("match_id"), call.body.Int("round_id"));
}

void OnFinishPicture(Call& call) {
    // The game's own figures for coins, medals and bots are checked for type and then dropped.
    // Only the number of differences found is passed on.
    call.body.AllowInts({"spent_coins_fines", "wrong_clicks", "spent_coins_hints", "g_medals", "hints",
                         "bot_1_g_medals", "bot_2_g_medals", "bot_1_found_differences", "bot_2_found_differences"});
    call.body.AllowIntLists({"is_shown_difference", "bot_1_is_opened_difference", "bot_2_is_opened_difference"});
    // The list holds a flag for each difference, not ids: [1, 0, 1, 1] counts as 3 found. A
    // missing or null list counts as 0.
    const auto found = static_cast<int>(std::ranges::count(call.body.IntList("differences_id"), 1));
    FinishPicture(call.turn, call.body.Text("match_id"), call.body.Text("picture_id"), found);
}

void OnFinishRound(Call& call) {
    // None of these totals is used. They may be missing, but one of the wrong type still refuses
    // the request before the match is looked at.
    call.body.AllowInts({"g_medals", "g_stars", "total_g_medals", "place", "bot_1_total_differences",
                         "bot_2_total_differences", "bot_1_total_medals", "bot_2_total_medals", "bot_1_place",
                         "bot_2_place", "total_wrong_clicks", "total_spent_coins_fines", "total_differences",
                         "total_spent_coins_hints", "total_g_stars", "total_hints", "rounds"});
    RequireMatch(call.turn, call.body.Text("match_id"));
}

void OnCompleteMatch(Call& call) {
    const RequestBody& body = call.body;
    body.AllowInts({"total_differences", "total_wrong_clicks", "total_hints", "total_spent_coins_hints",
                    "total_spent_coins_fines"});
    // Read only for its check: unlike the fields above, it must be present and be true or false.
    body.Bool("is_special");  // Whether the match is rare was settled when it started.
    const auto result = static_cast<MatchResult>(body.Int("result"));
    // The number comes from the caller, so its range is checked before the enum is passed on. With
    // "is_win" true only Won is accepted, and Lost and Left need it false.
    if (result < MatchResult::Lost || result > MatchResult::Left ||
        body.Bool("is_win") != (result == MatchResult::Won)) {
        throw HttpError{HttpStatus::BadRequest, R"("result" must be 0, 1 or 2 and agree with "is_win")"};
    }
    // All of these fields are required. A missing one throws while the argument is being built,
    // before CompleteMatch has changed anything.
    CompleteMatch(call.turn, {.match_id = body.Text("match_id"),
                              .result = result,
                              .medals = body.Int("medals_count"),
                              .stars = body.Int("stars_count"),
                              .girl_id = body.Int("girl_id")});
}

void OnOpenHint(Call& call) {
    BuyHint(call.turn, call.body.Text("match_id"), call.body.Text("picture_id"), call.body.Int("difference_id"));
}

void OnPayMissPenalty(Call& call) {
    // A missing round counts as round 1, while a missing lock is passed on as missing.
    PayMissPenalty(call.turn, call.body.Text("match_id"), call.body.OptionalInt("lock_id"),
                   call.body.OptionalInt("round_id").value_or(1));
}

void OnSelectVanityItem(Call& call) {
    SelectEstateGrade(call.turn, call.body.Int("id"), call.body.Int("grade_index"));
}

void OnBuyPresent(Call& call) {
    BuyPresent(call.turn, call.body.Int("girl_id"), call.body.Int("present_id"));
}

void OnTakeVideoReward(Call& call) {
    // The type that the game names is checked but has no say in the reward.
    call.body.AllowInts({"reward_type"});
    TakeVideoReward(call.turn);
}

void OnProfileUpdate(Call& call) {
    // A field that is missing or null arrives as nullopt, which keeps it apart from an empty text,
    // so the game may send just one of the two.
    EditProfile(call.turn, call.body.OptionalText("icon"), call.body.OptionalText("nickname"));
}

void OnSendEmail(Call& call) {
    const Mail mail{call.body.Text("subject"), call.body.Text("body")};
    const int account = call.turn.player.id;
    // One reading of the time serves the count, the limit and the stored mail. At 1,000,000 the
    // mails counted are those since 913,600.
    const std::int64_t now = call.turn.server_time;
    // AdmitMail throws when a limit is passed, so it has to come before PostMail. The count is
    // taken before this mail is stored and does not include it.
    call.limits.AdmitMail(account, mail, call.store.CountMail(account, now - kSecondsPerDay), now);
    call.store.PostMail(account, now, mail);
}

void OnUpdateQuestGoal(Call& call) {
    // Progress may be a fraction, so it is read as a double, and the step may be left out.
    AdvanceGoal(call.turn, call.body.Int("goal_id"), call.body.Number("goal_progress"),
                call.body.OptionalText("step_id"));
}

// The path views a string literal, which lives as long as the program. The action is a plain
// function pointer, so a lambda in the table can't capture anything and has to get all it needs
// from the Call.
struct Route {
    std::string_view path;
    Action action;
};

// Paths are compared whole, with the closing slash, so "/api/girl/" does not swallow
// "/api/girl/present/" and their order is free. Of two entries with the same path only the first
// would be found. A new action needs just a line here.
constexpr Route kRoutes[] = {
    {"/api/start_match/", OnStartMatch},
    {"/api/start_round/", OnStartRound},
    {"/api/finish_picture/", OnFinishPicture},
    {"/api/finish_round/", OnFinishRound},
    {"/api/complete_match/", OnCompleteMatch},
    {"/api/open_hint/", OnOpenHint},
    {"/api/pay_miss_penalty/", OnPayMissPenalty},
    {"/api/reset_lose_timer/", [](Call& call) { SkipWait(call.turn); }},

    {"/api/upgrade_vanity_item/", [](Call& call) { UpgradeEstateItem(call.turn, call.body.Int("id")); }},
    {"/api/select_vanity_item/", OnSelectVanityItem},
    {"/api/get_tree_gold/", [](Call& call) { PickTreeGold(call.turn); }},
    {"/api/get_box_coin/", [](Call& call) { BreakMoneybox(call.turn); }},
    {"/api/girl/present/", OnBuyPresent},
    {"/api/girl/", [](Call& call) { OpenGirl(call.turn, call.body.Int("girl_id")); }},
    {"/api/room/", [](Call& call) { OpenRoom(call.turn, call.body.Int("room_id")); }},
    {"/api/update_quest_goal/", OnUpdateQuestGoal},
    {"/api/take_quest_reward/", [](Call& call) { TakeQuestReward(call.turn, call.body.Int("quest_id")); }},
    {"/api/take_reward/", [](Call& call) { TakeReward(call.turn, call.body.Int("reward_id")); }},
    {"/api/take_video_reward/", OnTakeVideoReward},
    {"/api/ad_view/", [](Call& call) { ++call.turn.player.ads_seen; }},
    {"/api/show_change_league_popup/", [](Call& call) { call.turn.player.last_season.seen = true; }},

    {"/api/profile_update/", OnProfileUpdate},
    {"/api/reset_progress/", [](Call& call) { ResetProgress(call.turn); }},
    {"/api/inc_server_time/", [](Call& call) { AdvanceClock(call.turn, call.body.Int("seconds")); }},
    {"/api/complete_tutorial/", [](Call& call) { CompleteTutorial(call.turn, call.body.Int("tutorial_step_id")); }},
    {"/api/watch_comics/", [](Call& call) { WatchComics(call.turn, call.body.Int("comics_id")); }},
    {"/api/change_show_rate_us/", [](Call& call) { NoteRatingQuestion(call.turn, call.body.Bool("disabled")); }},
    {"/api/send_email/", OnSendEmail},
};

}  // namespace

Action FindAction(std::string_view path) {
    const Route* route = std::ranges::find(kRoutes, path, &Route::path);
    // The service answers a null with 404, and it asks before it checks the method.
    return route == std::end(kRoutes) ? nullptr : route->action;
}

}  // namespace keeneye::backend

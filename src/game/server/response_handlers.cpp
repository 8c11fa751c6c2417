/*
 * Turns answers of the server into changes of the game and then tells the caller. An answer's
 * profile is taken in before the callback runs, so the callback finds it in the content model. A
 * finished match goes further: the new profile decides whether the next girl or room is asked for,
 * by requests that ServerManager makes.
 */
#include "game/server/response_handlers.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/core/unicode.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/frame/static_consts.h"
#include "game/server/server_manager.h"
#include "game/ui/shown_nickname.h"

namespace keeneye {
namespace {

constexpr int kDropoutOpponents = 2;

/// One opponent fewer in every round.
void SetDropoutOpponents(LevelStaticData& level) {
    // Sorts pointers, so that `level.Rounds` keeps its own order. Three rounds that stand in the
    // list with orders 3, 1, 2 get 0, 2, 1 opponents: the count starts at kDropoutOpponents for
    // the lowest order.
    std::vector<RoundStaticData*> rounds;
    rounds.reserve(level.Rounds.size());
    for (RoundStaticData& round : level.Rounds) rounds.push_back(&round);
    std::ranges::sort(rounds, {}, &RoundStaticData::Order);
    for (int opponents = kDropoutOpponents; RoundStaticData * round : rounds) round->OpponentsCount = opponents--;
}

UserData ToRival(const ServerLeagueBot& sent) {
    UserData rival = sent.ToUserData();
    // The first word, which spaces before it do not make empty.
    std::string name = unicode::WithoutDirectionControls(rival.Nickname);
    // "  Red Fox" becomes "Red Fox" here and "Red" below. A name of spaces alone has no such
    // position, so the erase takes everything and ShownRivalNickname gets an empty text.
    name.erase(0, name.find_first_not_of(' '));
    rival.Nickname = ShownRivalNickname(name.substr(0, name.find(' ')));
    return rival;
}

bool HasLastOutfit(const ProfileGirlData& girl) {
    return girl.Progress >= StaticConsts::GIRL_MAX_PROGRESS;
}

}  // namespace

void BaseEventHandler(const VoidResponse& response, const Action& callback) {
    response.ParseProfile();
    if (callback) callback();
}

void GetStaticDataEventHandler(const ContentResponse& response) {
    Entry::Content().ParseServerContentData(response.content ? &*response.content : nullptr);
    Entry::Log(LogErrorType::Info, "Content loaded");
}

void StartMatchEventHandler(const StartMatchResponse& response, LevelStaticData& level,
                            const ServerManager::RivalsCallback& callback) {
    if (level.Type == LevelType::Dropout) SetDropoutOpponents(level);
    std::vector<UserData> rivals;
    rivals.reserve(response.rivals.size());
    for (const ServerLeagueBot& rival : response.rivals) rivals.push_back(ToRival(rival));
    response.ParseProfile();
    if (callback) callback(std::move(rivals));
}

void UpdateQuestGoalEventHandler(const VoidResponse& response, int goalId, int goalProgress, const Action& callback) {
    Entry::LogFormat(LogErrorType::Info, "Update quest goal {0} with progress {1}", goalId, goalProgress);
    BaseEventHandler(response, callback);
}

void TakeQuestRewardEventHandler(const VoidResponse& response, int questId, const Action& callback) {
    Entry::LogFormat(LogErrorType::Info, "Take reward for quest {0}", questId);
    BaseEventHandler(response, callback);
}

void CompleteTutorialStepEventHandler(const VoidResponse& response, int stepId, const Action& callback) {
    Entry::LogFormat(LogErrorType::Info, "Complete tutorial step {0}", stepId);
    BaseEventHandler(response, callback);
}

void ServerManager::GetProfileEventHandler(const ProfileResponse& response) {
    console::Info("GetProfileEventHandler");
    ResetLastUpdateTime();
    response.ParseProfile();
}

void ServerManager::CompleteMatchEventHandler(const VoidResponse& response, int currentGirlId, const Action& callback) {
    // The profile must come in first: OpenWhatFollows judges the girl's progress from it, and with
    // the old one her last outfit would not count yet.
    response.ParseProfile();
    OpenWhatFollows(currentGirlId);
    if (callback) callback();
}

/// After a girl's last outfit comes the other girl of her room, and after both of them the next room.
void ServerManager::OpenWhatFollows(int girlId) {
    const Content& content = Entry::Content();
    const ProfileGirlData* girl = content.Profile.FindGirl(girlId);
    // A girl who is not in the profile passes this test and ends in the log below.
    if (girl && !HasLastOutfit(*girl)) return;
    const auto room = std::ranges::find_if(
        content.Rooms, [&](const RoomData& candidate) { return std::ranges::count(candidate.Girls, girlId) > 0; });
    if (!girl || room == content.Rooms.end()) {
        return Entry::LogFormat(LogErrorType::NotCriticalError, "Girl {0} is missing from the {1}", girlId,
                                girl ? "rooms" : "profile");
    }

    const auto otherPlace = std::ranges::find_if(room->Girls, [&](int id) { return id != girlId; });
    const int otherId = otherPlace == room->Girls.end() ? 0 : *otherPlace;
    const ProfileGirlData* other = content.Profile.FindGirl(otherId);
    if (!other) return OpenGirl(otherId);
    if (!HasLastOutfit(*other) || content.Profile.Rooms.size() >= content.Rooms.size()) return;

    // The count of rooms in the profile serves as the index of the next: with two of them open,
    // `content.Rooms[2]` is the third. This holds while rooms open in the order of the content,
    // and the check above keeps the index in range.
    const RoomData& next = content.Rooms[content.Profile.Rooms.size()];
    OpenRoom(next.Id);
    if (!next.Girls.empty()) OpenGirl(next.Girls.front());
}

}  // namespace keeneye

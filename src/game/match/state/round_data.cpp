/*
 * Runs one round from the choice of its participants to the choice of those who drop out. The
 * constructor gives each picture its entries, `Initialize` picks the participants, the `Receive`
 * methods book events as they arrive, and `Complete` works out the losers. Events name a
 * participant and a picture by id, and an id that is foreign to the round throws instead of adding
 * an entry. Rankings are made on copies, so the match's own list keeps its order.
 */
#include "game/match/state/round_data.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/format.h"
#include "game/home/quests/quest_manager.h"
#include "game/match/amounts.h"
#include "game/match/match_views.h"
#include "game/match/state/game_user.h"
#include "game/match/state/level_state.h"

namespace keeneye {

namespace {

/// Carries the progress of a finished picture safely past the mark at which its star lights up.
constexpr float kProgressOvershoot = 0.01f;

// Most finds first, and ties go to the lower id: ids 0, 1 and 2 with 5, 7 and 5 finds come out as
// 1, 0, 2.
std::vector<GameUser*> RankedByFinds(std::vector<GameUser*> users) {
    std::ranges::sort(users, {}, [](const GameUser* user) {
        return std::pair(-user->DifferencesFoundedTotalForCurrentRound(), user->ID);
    });
    return users;
}

/// The head of a ranking: as many as play a round with that many opponents.
std::vector<GameUser*> Best(std::vector<GameUser*> ranking, int opponentsCount) {
    // One more than the opponents, for the player: 2 opponents keep 3 of 4 users. The minimum
    // stops `resize` from padding a short ranking with null pointers, and a negative count is
    // taken as 0.
    ranking.resize(std::min<std::size_t>(ranking.size(), std::max(opponentsCount, 0) + 1));
    return ranking;
}

std::vector<GameUser*> Without(std::vector<GameUser*> users, const std::vector<GameUser*>& others) {
    std::erase_if(users, [&](const GameUser* user) { return std::ranges::count(others, user) > 0; });
    return users;
}

}  // namespace

RoundData::RoundData(const ILevelDataReadonly& match, const RoundStaticData& round, bool last)
    : _match(match), _data(round), _isLast(last) {
    for (const PictureStaticData& picture : round.Pictures) {
        const std::string& id = picture.ResourceID;
        // One slot for each difference, so that a find can be checked against a picture's real
        // number of differences.
        _firstFinders[id].assign(picture.Differences.size(), kNobody);
        _differencesFound[id] = _hintsUsed[id] = _missclicksCount[id] = _penaltyFines[id] = 0;
        _coinsForFines[id] = _coinsForHints[id] = 0;
    }
}

GameUser& RoundData::User() const {
    return _match.User();
}

int RoundData::DifferencesQuantity() const {
    std::size_t quantity = 0;
    for (const PictureStaticData& picture : _data.Pictures) quantity += picture.Differences.size();
    return static_cast<int>(quantity);
}

float RoundData::Progress() const {
    if (!_view) return 0;
    const auto pictures = static_cast<float>(_data.Pictures.size());
    const float found = std::clamp(_view->Progress(), 0.f, 1.f);
    // Pictures already passed plus a share of the current one. On the second of 2 pictures with
    // half found: 1/2 + (1/2 + 0.01) * 0.5 = 0.755.
    return static_cast<float>(_view->Order() - 1) / pictures + (1 / pictures + kProgressOvershoot) * found;
}

void RoundData::Initialize() {
    _users = Best(RankedByFinds(_match.Users()), OpponentsCount());
    // Goes through the whole match, not just the previous round, so a user who dropped out earlier
    // is included as well.
    for (GameUser* user : Without(_match.Users(), _users)) user->RemoveView();
}

float RoundData::StopTimerForPicture(int userID, const std::string& pictureID) {
    GameUser& user = Participant(userID);
    const float timeLeft = user.GetTimeLeftForPicture(pictureID);
    user.AddScore(pictureID, MedalsForTime(_match, timeLeft));
    return timeLeft;
}

void RoundData::ReceiveHint(const IRealSessionData& session) {
    Participant(session.UID()).ReceiveHint(session);
    ++_hintsUsed.at(session.PID());
}

void RoundData::ReceiveDifference(const ISessionData& data) {
    GameUser& finder = Participant(data.UID());
    // Difference ids start at 1 and slots at 0, so difference 1 lands in slot 0. An id past the
    // last difference throws.
    int& firstFinder = _firstFinders.at(data.PID()).at(data.DID() - 1);
    if (firstFinder == kNobody) firstFinder = finder.ID;

    // Quests and the round's counts belong to the player alone; a bot's find only reaches the
    // bot's own `GameUser`.
    if (intExtention::IsRealPlayer(finder.ID)) {
        AdvanceQuests(QuestGoalType::FindDifferences, 1);
        ++_differencesFound.at(data.PID());
    }
    finder.AddScore(data.PID(), GetScoreForDifference(data));
    finder.ReceiveDifference(data);
}

void RoundData::ReceivePictureFinished(const ISessionData& data) {
    if (intExtention::IsRealPlayer(data.UID())) {
        AdvanceQuests(QuestGoalType::CompletePictures, 1);
        ++_picturesFinished;
    }
    Participant(data.UID()).ReceivePictureFinished(data);
}

bool RoundData::ReceiveMissclick(const IRealSessionData& session) {
    ++_missclicksCount.at(session.PID());
    // Misses one and two return false; the third starts a new run and costs a warning. The
    // warnings are not held at 0: from 3, a fourth full run leaves -1.
    if (++_missesInARow < kMissesPerWarning) return false;
    ResetMissclicks();
    --_warningsLeft;
    return true;
}

void RoundData::ReceiveMissPenaltyPayed(const ISessionData& data) {
    // The price depends on the fines paid before this one, over all pictures of the round, so it
    // must be read before the count goes up. The first fine costs `FinePrice(0)`.
    _coinsForFines.at(data.PID()) += FinePrice(PenaltyUsed());
    ++_penaltyFines.at(data.PID());
    ResetMissclicks();
}

void RoundData::ReceiveHintPaid(const std::string& pictureId) {
    _coinsForHints.at(pictureId) += HintPrice();
}

void RoundData::Complete(int winnerID) {
    _completed = true;
    _winnerId = winnerID;
    _losers = Without(_users, Survivors());
}

GameUser& RoundData::Participant(int id) const {
    GameUser* user = FindParticipant(*this, id);
    if (!user) throw std::logic_error(Format("Participant {0} does not play round {1}", id, Order()));
    return *user;
}

std::vector<GameUser*> RoundData::Survivors() const {
    const LevelStaticData& level = _match.Data();
    // A tournament keeps one participant, chosen by finds alone without regard to `IsWinner`.
    if (level.Type == LevelType::Tournament) return Best(RankedByFinds(_users), 0);

    // The next round is the one with the next higher order, so gaps in the numbering do no harm.
    // If it takes 1 opponent, 2 participants stay; after the last round only the first of the
    // standings does.
    const auto next = _match.Rounds().upper_bound(Order());
    return Best(Standings(*this), next == _match.Rounds().end() ? 0 : next->second->OpponentsCount());
}

}  // namespace keeneye

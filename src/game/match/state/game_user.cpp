/*
 * Keeps one participant's medals, finds, hints and finished pictures in tables keyed by picture or
 * round, next to the score row and the session. `SetRoundData` creates the entries for a round's
 * pictures, and has to run before play, since `AddScore` and the receivers look them up with `at`,
 * which throws for an unknown picture. Totals are summed from the tables on request, not stored.
 */
#include "game/match/state/game_user.h"

#include <algorithm>

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/match/match_views.h"
#include "game/match/sessions/fake_user_session.h"
#include "game/match/sessions/real_user_session.h"

namespace keeneye {

namespace {

/// After this many wins in a row, bots no longer leave the player the last difference of a round.
constexpr int kMercilessWinstreak = 10;

std::unique_ptr<AbstractUserSession> MakeSession(int id, IGameView& window) {
    if (intExtention::IsRealPlayer(id)) return std::make_unique<RealUserSession>(window);
    // The streak is read once, when the bot is made: at 9 wins the bot still holds back, at 10 it
    // does not.
    return std::make_unique<FakeUserSession>(id, Entry::Content().Profile.WinstreakCount >= kMercilessWinstreak);
}

}  // namespace

GameUser::GameUser(int id, IGameView& window) : ID(id), _window(window), _session(MakeSession(id, window)) {
    // Asked for in the body, when the session already exists, because the window is handed the
    // whole user.
    _view = window.GetPlayerView(*this);
    _view->Initialize(*this);
}

// Defined here because the header only declares `AbstractUserSession`, and `unique_ptr` needs the
// full type to delete it.
GameUser::~GameUser() = default;

int GameUser::TotalScore() const {
    return Total(_pictureScores);
}

// The flags of earlier rounds remain in the table, so only the published round's pictures are
// counted. Three finds in the last round and two in this one give 2.
int GameUser::DifferencesFoundedTotalForCurrentRound() const {
    int found = 0;
    Extensions::ForEachPicture(PublishedRound().Data(), [&](const PictureStaticData& picture) {
        found += CountFlags(_foundedDifferences, picture.ResourceID);
    });
    return found;
}

bool GameUser::IsWinner() const {
    return ID == PublishedRound().WinnerID();
}

bool GameUser::CheckHintUsagePerDifference(const ISessionData& data) const {
    return _usedHintsPerPicture.at(data.PID()).at(data.DID() - 1);
}

void GameUser::SetRoundData(const RoundStaticData& round) {
    _pictureScores.clear();
    for (const PictureStaticData& picture : round.Pictures) {
        _pictureScores[picture.ResourceID] = 0;
        // `assign` also wipes old flags if a picture returns in a later round.
        _foundedDifferences[picture.ResourceID].assign(picture.Differences.size(), false);
        _usedHintsPerPicture[picture.ResourceID].assign(picture.Differences.size(), false);
    }
    _finishedPictures[round.Order].clear();
    // A player who pays to play on alone has bought that for one round only.
    _view->Hide(false);
    _view->SetRoundData(round);
}

int GameUser::AddScore(const std::string& picID, int amount) {
    // Adds and reads back in one step: a score of 2 with `amount` 3 becomes 5, and 5 is returned.
    const int score = _pictureScores.at(picID) += amount;
    if (intExtention::IsBot(ID)) UpdateScoreView();
    return score;
}

void GameUser::UpdateScoreView() const {
    if (_view) _view->SetScore(TotalScore());
}

void GameUser::RemoveView() {
    if (!_view) return;
    _window->Remove(*this);
    _view = nullptr;
}

void GameUser::ReceiveDifference(const ISessionData& data) {
    _foundedDifferences.at(data.PID()).at(data.DID() - 1) = true;
}

void GameUser::ReceiveHint(const IRealSessionData& data) {
    _usedHintsPerPicture.at(data.PID()).at(data.LastUsedHintID() - 1) = true;
}

void GameUser::ReceivePictureFinished(const ISessionData& data) {
    _finishedPictures[PublishedRound().Order()].push_back(data.PID());
}

float GameUser::GetTimeLeftForPicture(const std::string& pictureID) {
    // The index operator creates a missing entry, and a second call for the same picture
    // overwrites the first.
    return _pictureTimers[pictureID] = _session->TimerValue();
}

int CountFlags(const DifferenceFlags& flags, const std::string& pictureId) {
    // `find` leaves the table unchanged, so asking about an unknown picture adds no entry.
    const auto picture = flags.find(pictureId);
    return picture == flags.end() ? 0 : static_cast<int>(std::ranges::count(picture->second, true));
}

}  // namespace keeneye

/*
 * Keeps the books of a single round for its readers and applies the rules for misses, fines and
 * elimination. The player's counts are stored per picture, and the round's totals are summed from
 * them on demand, so a new event has to update just one entry. Participants and static data are
 * borrowed from the match, which must outlive the round. `Initialize` comes before any event,
 * because participants are looked up in the list that it fills, and `Complete` comes last, as it
 * divides that same list into survivors and losers.
 */
#pragma once

#include "engine/core/object.h"
#include "game/data/level_data.h"
#include "game/match/participant_id.h"
#include "game/match/state/round_state.h"

namespace keeneye {

class ILevelDataReadonly;

/// The state and the rules of one round: who plays it, the player's counts and warnings, medals, and who is out.
class RoundData final : public Object, public IRoundData {
public:
    /// `match` owns the round, and keeps `round` alive.
    RoundData(const ILevelDataReadonly& match, const RoundStaticData& round, bool last);

    Ref<IPictureHolderView> View() const override { return _view; }
    GameUser& User() const override;
    const std::vector<GameUser*>& Users() const override { return _users; }
    const std::vector<GameUser*>& Losers() const override { return _losers; }
    int WinnerID() const override { return _winnerId; }

    int Order() const override { return _data.Order; }
    int OpponentsCount() const override { return _data.OpponentsCount; }
    int DifferencesQuantity() const override;
    bool IsLast() const override { return _isLast; }
    bool Completed() const override { return _completed; }
    float Progress() const override;

    const PictureCounts& HintsUsed() const override { return _hintsUsed; }
    const PictureCounts& MissclicksCount() const override { return _missclicksCount; }
    const PictureCounts& DifferencesFound() const override { return _differencesFound; }
    const PictureCounts& PenaltyFines() const override { return _penaltyFines; }
    const PictureCounts& CoinsForFines() const override { return _coinsForFines; }
    const PictureCounts& CoinsForHints() const override { return _coinsForHints; }
    int HintsUsedTotal() const override { return Total(_hintsUsed); }
    int MissclicksCountTotal() const override { return Total(_missclicksCount); }
    int DifferencesFoundTotal() const override { return Total(_differencesFound); }
    int PicturesFinished() const override { return _picturesFinished; }
    int MissclickWarningsLeft() const override { return _warningsLeft; }
    int PenaltyUsed() const override { return Total(_penaltyFines); }
    // This total and the next are not part of the interface; `LevelData` reads them on the
    // concrete type for the match's sums.
    int CoinsForFinesTotal() const { return Total(_coinsForFines); }
    int CoinsForHintsTotal() const { return Total(_coinsForHints); }

    const RoundStaticData& Data() const override { return _data; }
    int GetScoreForDifference(const ISessionData&) const override { return 0; }

    void Initialize() override;
    float StopTimerForPicture(int userID, const std::string& pictureID) override;
    void SetView(Ref<IPictureHolderView> view) override { _view = view; }
    // Nothing in this class calls it, so warnings carry over from one picture to the next until
    // the caller resets them.
    void ResetMissclickWarnings() override { _warningsLeft = kWarningsPerPicture; }
    // Also called from within, when a run is complete and when a fine is paid. A find leaves the
    // run as it is, so misses count as consecutive even with finds between them, unless the caller
    // resets them.
    void ResetMissclicks() override { _missesInARow = 0; }

    void ReceiveHint(const IRealSessionData& session) override;
    void ReceiveDifference(const ISessionData& data) override;
    void ReceivePictureFinished(const ISessionData& data) override;
    bool ReceiveMissclick(const IRealSessionData& session) override;
    void ReceiveMissPenaltyPayed(const ISessionData& data) override;
    void ReceiveHintPaid(const std::string& pictureId) override;

    void Complete(int winnerID) override;

private:
    // With both limits at 3, the ninth miss on a picture uses up the last warning, provided that
    // no run was cut short by a reset.
    static constexpr int kMissesPerWarning = 3;
    static constexpr int kWarningsPerPicture = 3;

    /// Throws for anyone who does not play the round.
    GameUser& Participant(int id) const;
    // Those who go on to the next round, always taken from `_users`; `Complete` makes losers of
    // the rest.
    std::vector<GameUser*> Survivors() const;

    // Not owned. It is asked for the users, the level type and the other rounds whenever they are
    // needed, so nothing of it is cached here.
    const ILevelDataReadonly& _match;
    const RoundStaticData& _data;
    const bool _isLast;

    // Borrowed pointers in ranking order, which is why lookups go by id and not by position.
    std::vector<GameUser*> _users;
    std::vector<GameUser*> _losers;
    bool _completed = false;
    int _winnerId = kNobody;

    /// For each difference of each picture, the id of whoever found it first.
    std::map<std::string, std::vector<int>> _firstFinders;

    Ref<IPictureHolderView> _view;
    // The constructor enters each picture at 0 in this and the following maps, and the updates
    // rely on that: they use `at`, which throws for a missing key.
    PictureCounts _differencesFound;
    PictureCounts _hintsUsed;
    PictureCounts _missclicksCount;
    PictureCounts _penaltyFines;
    PictureCounts _coinsForFines;
    PictureCounts _coinsForHints;
    int _picturesFinished = 0;
    // Length of the current run, 0 to 2 between calls, whereas `_missclicksCount` is never reset.
    int _missesInARow = 0;
    int _warningsLeft = kWarningsPerPicture;
};

}  // namespace keeneye

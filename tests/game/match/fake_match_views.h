/*
 * Implements the views and popups a match talks to as bare nodes that record what they are told
 * and let a test act for the player. The window hands out a row per user and a holder per picture;
 * a find or miss on a holder runs the handlers the match gave it in Initialize, so a holder has to
 * be initialized first. Some popups confirm themselves after a set time to keep the match moving,
 * and the others wait for the test.
 */
#pragma once

#include <algorithm>
#include <stdexcept>

#include "engine/tween/tween.h"
#include "game/data/dynamic_data.h"
#include "game/frame/entry.h"
#include "game/match/match_popups.h"
#include "game/match/match_views.h"
#include "game/match/state/game_user.h"
#include "game/match/ui_game_screen_controller.h"
#include "game/ui/ui_base_popup.h"

// The least that a match needs of its screens, with nothing to see.

namespace keeneye {

class FakeHolder final : public Component, public IPictureHolderView {
public:
    explicit FakeHolder(bool isBroken) : _isBroken(isBroken) {}

    // Differences are numbered from 1, and each slot stores the turn in which it was found, with 0
    // for not yet. With two found, the next one stores 3. The slot is filled before the handler
    // runs, so the handler already sees the new progress. The id must be one that is still
    // unfound; at() throws for one outside the picture.
    void Find(int id) {
        _found.at(id - 1) = Finds() + 1;
        // The difference passed on is a temporary that ends with this statement, so a handler must
        // not keep a reference to it.
        _onFound(ID(), Difference(id, Root()));
    }
    void Miss() { _onMiss(); }
    // When everything is found this is one past the last id, such as 6 of 5, and Find would throw
    // on it.
    int FirstUnfound() const { return static_cast<int>(std::ranges::find(_found, 0) - _found.begin()) + 1; }

    const PictureStaticData& Data() const override { return _data; }
    const std::string& ID() const override { return _data.ResourceID; }
    int Order() const override { return _data.Order; }
    bool InProgress() const override { return Finds() < std::ssize(_found); }
    float Progress() const override { return static_cast<float>(Finds()) / static_cast<float>(_found.size()); }
    bool CanOpenHint() const override { return InProgress(); }
    bool IsHidden(int diffID) const override {
        // The range is checked before the slot is read, so an id the picture does not have counts
        // as not hidden.
        return diffID >= 1 && diffID <= std::ssize(_found) && _found[diffID - 1] == 0;
    }
    const std::vector<int>& FoundedDifferences() const override { return _found; }
    void StartFirstMatchHints() override {}
    // Answers at once, within the call, with the first difference still to find.
    void HaveHintToOpen(const std::function<void(int)>& callback) override { callback(FirstUnfound()); }
    void OpenHint(int diffID) override { _onHint(ID(), diffID); }
    void Enable(bool enabled) override { SetActive(enabled); }

    IPictureHolderView& Initialize(const PictureStaticData& picData, FoundHandler onFound, Action onMiss,
                                   HintHandler onHint) override {
        // Thrown before anything is stored, to let a test see how the match copes with a picture
        // that fails while it is being built.
        if (_isBroken) throw std::runtime_error("The picture is broken");
        _data = picData;
        // One zero per difference: the size fixes which ids are valid, and zeros mean that a
        // picture starts with no finds.
        _found.assign(_data.Differences.size(), 0);
        _onFound = std::move(onFound);
        _onMiss = std::move(onMiss);
        _onHint = std::move(onHint);
        return *this;
    }

private:
    struct Difference final : IDifferenceView {
        Difference(int differenceId, Node& place) : id(differenceId), node(place) {}
        int ID() const override { return id; }
        // Easy whatever the picture's data says, so a test of types must look at the data or at a
        // row's finds.
        DifferenceType Type() const override { return DifferenceType::EASY; }
        Node& Transform() const override { return node; }

        int id;
        Node& node;
    };

    int Finds() const { return static_cast<int>(_found.size() - std::ranges::count(_found, 0)); }

    bool _isBroken;
    PictureStaticData _data;
    std::vector<int> _found;
    FoundHandler _onFound;
    Action _onMiss;
    HintHandler _onHint;
};

struct FakeRow final : Component, IUserView {
    int score = 0;
    std::vector<DifferenceType> finds;

    void Initialize(GameUser&) override {}
    void SetRoundData(const RoundStaticData&) override {}
    void SetRank(int) override {}
    void SetScore(int newScore) override { score = newScore; }
    void Hide(bool isHide) override { SetActive(!isHide); }
    Node& ScoreTransform() const override { return Root(); }
    // Reads the type during the call, so the list keeps the order of the finds.
    void ReceiveDifferenceFounded(const ISessionData& data) override { finds.push_back(data.LastDifferenceType()); }
};

/// Its rows are named "row0", "row1" and so on.
struct FakeGameWindow final : UIBaseWindow<UIGameScreenController>, IGameView {
    // While this is true the match holds back the end of the round; a test sets it to check that
    // the result waits.
    bool animating = false;
    // Handed to each holder when it is created, so it has to be set before the round asks for its
    // pictures.
    bool picturesAreBroken = false;
    int penalties = 0;
    // Belongs to the latest penalty only: each new one replaces it, and it is empty before the
    // first.
    Action payFine;
    int lags = 0;

    void Refresh() override {}
    Node& HintButtonTransform() const override { return Root(); }
    bool HasUncompletedAnimations() const override { return animating; }
    void SetRoundData(const RoundStaticData&) override {}
    void SetFooterDifferencesCount(int) override {}
    void SetPictureData(const PictureStaticData&) override {}
    void EnableMissPenalty(int, Action onPayed) override {
        ++penalties;
        payFine = std::move(onPayed);
    }
    // The user's id makes the name, so the player with id 0 gets "row0".
    IUserView& GetPlayerView(GameUser& user) override { return Root().Add<FakeRow>(Format("row{0}", user.ID)); }
    IPictureHolderView& GetPictureHolder(const PictureStaticData&) override {
        return Root().AddChild("holder").AddComponent<FakeHolder>(picturesAreBroken);
    }
    void Remove(GameUser& user) override { user.View().As<FakeRow>()->Root().Destroy(); }
    void ReceiveLag(const IRealSessionData&) override { ++lags; }
};

/// Waits for the test to confirm or cancel it.
struct FakePopup : UIBasePopup {
    using UIBasePopup::Data;
};

// Confirms itself after one second, so a match passes it without help from the test.
struct FakeIntro : FakePopup {
    void OnInit() override {
        tween::After(*this, 1s, [this] { OnConfirm(); });
    }
};

/// The opponent of round R is the entrant in slot R.
struct FakeBracket final : FakeIntro {
    void OnInit() override {
        auto& bracket = Entry::DynamicData().PastWinners;
        const int round = Data<UIChampionshipPopupData>().Round;
        // Entry 0 holds all entrants by slot and entry R the pair of round R. For round 2 that is
        // slot 0 and slot 2. The pair is written before the base class starts the second that
        // leads to the confirmation, so it is there when the match goes on.
        bracket[round] = {{0, bracket[0][0]}, {round, bracket[0][round]}};
        FakeIntro::OnInit();
    }
};

struct FakeRoundResult final : FakePopup, IRoundResultView {
    RoundResultPopupData nextRound;

    // Only shows the end of a round and does not confirm; that is left to the start of the next
    // round.
    Routine ShowEndRound(Ref<IRoundDataReadonly>) override { co_await Wait(1s); }
    Routine ShowStartRound(Ref<IRoundDataReadonly>, RoundResultPopupData conditions) override {
        nextRound = conditions;
        co_await Wait(1s);
        // The half second lets this routine finish before the popup confirms itself.
        tween::After(*this, 0.5s, [this] { OnConfirm(); });
    }
};

}  // namespace keeneye

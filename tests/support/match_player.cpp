/*
 * Reads the round's state to find what is left on the picture in view, then taps it through the
 * SceneDriver. The larger moves are built from the smaller ones: WinMatch from FinishRound, that
 * from FinishPicture, and that from Find. Nearly everything hangs on CurrentCopy, which has no
 * node between pictures, so moves on the picture call WaitForPictures first.
 */
#include "support/match_player.h"

#include <stdexcept>

#include "engine/input/pointer_target.h"
#include "engine/scene/scene.h"
#include "game/data/level_data.h"
#include "game/match/gameplay_manager.h"
#include "game/match/state/round_state.h"
#include "game/match_ui/screen/picture/ui_picture.h"

namespace keeneye {

void MatchPlayer::StartMatch() {
    _game.TapWhenReady("Main/play");
    WaitForPictures();
}

bool MatchPlayer::CanPlay() const {
    const std::vector<UIDifference*> open = OpenDifferences();
    // Only the first open difference on the left copy is tested. The list is also empty when there
    // is no match or the round is over.
    return !open.empty() && _game.CanTap(open.front()->Root());
}

void MatchPlayer::WaitForPictures(Seconds budget) {
    _game.WaitUntil([this] { return CanPlay(); }, budget, "pictures that can be tapped");
}

std::vector<UIDifference*> MatchPlayer::OpenDifferences(Copy copy) const {
    const Node* picture = CurrentCopy(copy);
    if (!picture) return {};
    std::vector<UIDifference*> open = picture->GetAllInChildren<UIDifference>();
    std::erase_if(open, [](const UIDifference* difference) { return difference->WasFounded(); });
    return open;
}

int MatchPlayer::FindNext(Copy copy) {
    WaitForPictures();
    _game.Advance(_searchTime);
    // A rival may have ended the picture during the search time. The difference is looked up only
    // after this second wait, so the pointer belongs to the picture now in view.
    WaitForPictures();
    const UIDifference& difference = *OpenDifferences(copy).front();
    const int id = difference.ID();
    _game.Tap(difference.Root());
    return id;
}

void MatchPlayer::Find(int count) {
    for (int i = 0; i < count; ++i) FindNext();
}

void MatchPlayer::Miss(int times) {
    for (int i = 0; i < times; ++i) {
        WaitForPictures();
        _game.TapAt(PlainSpot());
    }
}

void MatchPlayer::FinishPicture() {
    WaitForPictures();
    const IRoundDataReadonly& round = PublishedRound();
    // Taken before the finds, so the wait below notices the change even if it comes during the
    // last tap.
    const int finished = round.PicturesFinished();
    // Counts what is left, not the whole picture: with two of five found, three finds follow.
    Find(static_cast<int>(OpenDifferences().size()));
    _game.WaitUntil([&] { return round.PicturesFinished() > finished; }, 5s, "the end of the picture");
}

void MatchPlayer::FinishRound() {
    WaitForPictures();
    const IRoundDataReadonly& round = PublishedRound();
    while (round.PicturesFinished() < std::ssize(round.Data().Pictures)) FinishPicture();
}

void MatchPlayer::WinMatch() {
    do {
        // Waits for its pictures itself, so nothing has to be awaited between two rounds.
        FinishRound();
    } while (!PublishedRound().IsLast());
    _game.WaitUntil([] { return !Entry::Game().IsActive(); }, 60s, "the end of the match");
}

void MatchPlayer::EarnFine() {
    while (!_game.Shows("Penalty")) {
        Miss(3);
        // Ends on either outcome: the fine is up, or the pictures are back and three more misses
        // follow.
        _game.WaitUntil([this] { return _game.Shows("Penalty") || CanPlay(); });
    }
}

// A rival wins a round's last picture outright; any earlier one comes with an offer.
void MatchPlayer::LetRivalsWin() {
    while (!_game.Shows("GameResult")) {
        _game.WaitUntil([this] { return _game.Shows("GameResult") || _game.CanTap("PlayerBeaten/cancel"); }, 5min);
        // The wait may also have ended on the result, and then there is no offer to decline.
        if (_game.Shows("PlayerBeaten")) _game.Tap("PlayerBeaten/cancel");
    }
}

void MatchPlayer::Leave() {
    _game.TapWhenReady("Game/settings");
    _game.Advance(1s);
    _game.Tap("Game/leave");
    _game.TapWhenReady("LeaveMatch/confirm");
}

Node* MatchPlayer::CurrentCopy(Copy copy) const {
    if (!Entry::Game().IsActive() || PublishedRound().Completed()) return nullptr;
    const Ref<Component> holder = PublishedRound().View().As<Component>();
    // The view may be gone already; that counts as no picture.
    return holder ? holder->Root().Find(copy == Copy::Left ? "left_picture" : "right_picture") : nullptr;
}

Vec2 MatchPlayer::PlainSpot() const {
    // Needs a picture in view, which Miss makes sure of.
    const Node& background = CurrentCopy(Copy::Left)->GetInChildren<UIPicture>()->GetBGTransform();
    for (int step = 1; step < 20; ++step) {
        // Tries 19 points down the middle, from 0.05 to 0.95 of the height.
        const Vec2 spot = background.WorldRect().At({0.5f, static_cast<float>(step) / 20});
        const PointerTarget* target = Engine::Current().Scene().HitTest(spot);
        // Only the background itself will do: a difference or anything else on top would take the
        // tap.
        if (target && &target->Root() == &background) return spot;
    }
    throw std::runtime_error("The picture has no spot to miss on");
}

}  // namespace keeneye

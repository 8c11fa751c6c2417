/*
 * Builds both copies of a picture from one template and keeps them in step. A tap in either copy
 * reaches Find, which updates the counts, opens the spot in both copies and then tells the match.
 * Build makes the two spawn points; Initialize must follow before hints, finds or IsHidden can be
 * used, since it creates the copies.
 */
#include "game/match_ui/screen/picture/ui_picture_holder.h"

#include <set>
#include <stdexcept>

#include "engine/assets/template.h"
#include "engine/widgets/shape.h"
#include "game/frame/entry.h"
#include "game/tutorial/tutorial_manager.h"

namespace keeneye {
namespace {

constexpr int kSecondsToTutorialHint = 5;
constexpr float kBorder = 10, kBorderRadius = 32;

Node& AddSpawnPoint(Node& holder, std::string name) {
    Node& point = holder.AddChild(std::move(name), {}, UIPicture::kSize);
    // A little wider than the margin, so that no seam shows between it and the picture.
    point.Add<Shape>("border", Stretch(-kBorder), {}, kWhite, kBorderRadius, kBorder + 1);
    return point;
}

/// True when every area has an id of its own among the `listed` differences, by which a match keeps its tables.
bool FitsRecord(const UIPicture& picture, int listed) {
    std::set<int> ids;
    for (const Ref<UIDifference>& difference : picture.Differences()) {
        const int id = difference->ID();
        // Find uses the id less one as an index into a table of `listed` entries, so with 5 listed
        // an id of 0 or 6, or a second 3, is refused.
        if (id < 1 || id > listed || !ids.insert(id).second) return false;
    }
    return true;
}

}  // namespace

void UIPictureHolder::Build() {
    _picWithDifferencesSpawnPoint = AddSpawnPoint(Root(), "left_picture");
    _picWithoutDifferencesSpawnPoint = AddSpawnPoint(Root(), "right_picture");
    Arrange(false);
}

void UIPictureHolder::Arrange(bool stacked) {
    // Side by side the holder is 1512 by 800 with the copies at x = -378 and 378; stacked it is
    // 756 by 1600 with them at y = 400 and -400. Only the spawn points move, so this works before
    // and after the copies exist.
    Root().Size = SizeOf(stacked);
    // Each copy in the middle of its half.
    const Vec2 offset = stacked ? Vec2{0, kSize.y / 2} : Vec2{kSize.x / 4, 0};
    _picWithDifferencesSpawnPoint->Position = {-offset.x, offset.y};
    _picWithoutDifferencesSpawnPoint->Position = {offset.x, -offset.y};
}

IPictureHolderView& UIPictureHolder::Initialize(const PictureStaticData& picData, FoundHandler onDifferenceFound,
                                                Action onMissclick, HintHandler onHintUsed) {
    // Stored first, because MakeCopy reads the template, the id and the number of differences from
    // it.
    _data = picData;
    _foundedDifferences.assign(_data.Differences.size(), 0);
    _onDifferenceFound = std::move(onDifferenceFound);
    _onHintUsed = std::move(onHintUsed);

    const auto find = [this](const UIDifference& difference) { Find(difference); };
    _picWithDifferences = MakeCopy(*_picWithDifferencesSpawnPoint).Initialize(true, find, onMissclick);
    _picWithoutDifferences = MakeCopy(*_picWithoutDifferencesSpawnPoint).Initialize(false, find, onMissclick);
    _totalDifferencesCount = _picWithDifferences->TotalDifferencesCount();
    return *this;
}

UIPicture& UIPictureHolder::MakeCopy(Node& spawnPoint) const {
    const auto source = _data.Get();
    const Ref<UIPicture> copy = source ? source->Instantiate<UIPicture>(spawnPoint) : nullptr;
    if (!copy) throw std::runtime_error(Format("The picture {0} cannot be built", ID()));
    // Checked while the picture is being built, so that a mismatch fails here and not at a
    // player's tap.
    if (!FitsRecord(*copy, static_cast<int>(_data.Differences.size()))) {
        throw std::runtime_error(Format("The picture {0} has other differences than the server lists", ID()));
    }
    // Puts the copy ahead of the border among the children, so that the border is drawn over the
    // picture's edge.
    copy->Root().SetSiblingIndex(0);
    return *copy;
}

float UIPictureHolder::Progress() const {
    if (_totalDifferencesCount == 0) return 0;
    return static_cast<float>(_foundedDifferencesCount) / static_cast<float>(_totalDifferencesCount);
}

void UIPictureHolder::Find(const UIDifference& difference) {
    // Counted before the handler runs, so at the last find InProgress already answers false there:
    // with 5 in total, the fifth gives 5 < 5.
    _inProgress = ++_foundedDifferencesCount < _totalDifferencesCount;
    _picWithDifferences->OpenDifference(difference.ID());
    _picWithoutDifferences->OpenDifference(difference.ID());
    // Stores the order of finding, with 0 for not found: if id 3 is found first, entry 2 becomes
    // 1.
    _foundedDifferences.at(difference.ID() - 1) = _foundedDifferencesCount;
    _onDifferenceFound(ID(), difference);
    _timeToNextTutorialHint = 0;
}

bool UIPictureHolder::CanOpenHint() const {
    return _picWithDifferences->CanOpenHint() && _picWithoutDifferences->CanOpenHint();
}

void UIPictureHolder::HaveHintToOpen(const std::function<void(int)>& callback) {
    // One copy is enough to ask, as finds and hints go to both; asking both would run the callback
    // twice.
    _picWithDifferences->HaveHintToOpen(callback);
}

void UIPictureHolder::OpenHint(int diffID) {
    _picWithDifferences->OpenHint(diffID);
    _picWithoutDifferences->OpenHint(diffID);
    _onHintUsed(ID(), diffID);
}

void UIPictureHolder::OpenTutorialHint() {
    _picWithDifferences->OpenTutorialHint();
    _picWithoutDifferences->OpenTutorialHint();
}

// Ticks once a second. From zero, the counter passes the test on the sixth tick, 5 s after the
// first; it stands still while the tutorial holds play, and Find resets it. When the loop ends, or
// its condition fails at the start, the tutorial moves to its next stage.
Routine UIPictureHolder::FirstMatchHints() {
    while (Entry::Tutorial().IsFirstMatch && Order() == 1 && _inProgress) {
        // Not while the guide's words hold the play: the marker would come under the dim, unseen.
        if (!Entry::Tutorial().HoldsPlay() && _timeToNextTutorialHint++ >= kSecondsToTutorialHint) {
            _timeToNextTutorialHint = 0;
            OpenTutorialHint();
        }
        co_await Wait(1s);
    }
    Entry::Tutorial().NextTutorialStage();
}

}  // namespace keeneye

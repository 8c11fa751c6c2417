#pragma once

#include "engine/routine/routine.h"
#include "game/data/level_data.h"
#include "game/match_ui/screen/picture/ui_picture.h"

namespace keeneye {

/// The two copies of one picture, side by side in their frames or one above the other. A find or a hint in either
/// shows in both.
class UIPictureHolder final : public Component, public IPictureHolderView {
public:
    /// Side by side.
    static constexpr Vec2 kSize{1512, 800};
    static constexpr Vec2 SizeOf(bool stacked) { return stacked ? Vec2{kSize.x / 2, kSize.y * 2} : kSize; }

    /// The copy with the differences goes on the left, or on top.
    void Arrange(bool stacked);

    const PictureStaticData& Data() const override { return _data; }
    const std::string& ID() const override { return _data.ResourceID; }
    int Order() const override { return _data.Order; }
    bool InProgress() const override { return _inProgress; }
    float Progress() const override;
    bool CanOpenHint() const override;
    bool IsHidden(int diffID) const override { return _picWithDifferences->IsHidden(diffID); }
    const std::vector<int>& FoundedDifferences() const override { return _foundedDifferences; }

    void StartFirstMatchHints() override { StartRoutine(FirstMatchHints()); }
    void HaveHintToOpen(const std::function<void(int)>& callback) override;
    void OpenHint(int diffID) override;
    IPictureHolderView& Initialize(const PictureStaticData& picData, FoundHandler onDifferenceFound, Action onMissclick,
                                   HintHandler onHintUsed) override;
    void Enable(bool enabled) override { SetActive(enabled); }

    void OpenTutorialHint();

protected:
    void Build() override;

private:
    UIPicture& MakeCopy(Node& spawnPoint) const;
    void Find(const UIDifference& difference);
    Routine FirstMatchHints();

    Ref<Node> _picWithDifferencesSpawnPoint, _picWithoutDifferencesSpawnPoint;
    Ref<UIPicture> _picWithDifferences, _picWithoutDifferences;

    PictureStaticData _data;
    bool _inProgress = true;
    int _totalDifferencesCount = 0;
    int _foundedDifferencesCount = 0;
    std::vector<int> _foundedDifferences;
    FoundHandler _onDifferenceFound;
    HintHandler _onHintUsed;
    int _timeToNextTutorialHint = 0;  ///< Seconds since the last find or marker.
};

}  // namespace keeneye

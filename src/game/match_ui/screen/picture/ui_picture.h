#pragma once

#include <map>
#include <vector>

#include "game/match_ui/screen/picture/ui_difference.h"

namespace keeneye {

/// One copy of a picture, on the root of its template. A tap beside its differences is a miss.
class UIPicture final : public Component {
public:
    static constexpr Vec2 kSize{720, 760};

    UIPicture& Initialize(bool enalbeDifferences, const UIDifference::FoundHandler& onDifferenceFounded,
                          Action onMissclick);

    /// In the template's order.
    const std::vector<Ref<UIDifference>>& Differences() const { return _cachedDifferences; }
    int TotalDifferencesCount() const { return static_cast<int>(_cachedDifferences.size()); }
    int GetDifferencesCount() const { return TotalDifferencesCount(); }
    Node& GetBGTransform() const { return *_background; }
    bool HaveAllDifferencesLinks() const;

    void OpenDifference(int id);

    bool CanOpenHint() const { return HintCandidate() != nullptr; }
    /// False for a difference that the picture does not have.
    bool IsHidden(int id) const;
    void HaveHintToOpen(const std::function<void(int)>& callback) const;
    void OpenHint(int id);
    /// Marks the next candidate, unless a marker is still waiting to be followed.
    void OpenTutorialHint();

protected:
    void Build() override;

private:
    /// The first of the easiest differences that are neither found nor marked; null when there is none.
    UIDifference* HintCandidate() const;

    Ref<Node> _background;
    Ref<SimpleButton> _missReceiver;
    std::vector<Ref<UIDifference>> _cachedDifferences;
    std::map<int, Ref<UIDifference>> _differences;
};

}  // namespace keeneye

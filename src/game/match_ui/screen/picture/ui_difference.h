#pragma once

#include "engine/scene/node.h"
#include "game/match/match_views.h"

namespace keeneye {

class HintEffect;
class Image;
class SimpleButton;
class VisualEffect;
struct ComponentSource;

/// One difference in one copy of a picture: its hit area, its frame once it is found, and its hint marker.
class UIDifference final : public Component, public IDifferenceView {
public:
    using FoundHandler = std::function<void(UIDifference&)>;

    explicit UIDifference(const ComponentSource& source);

    /// A hint marker points at it.
    bool WasfoundedAsHint = false;

    int ID() const override { return _id; }
    DifferenceType Type() const override { return _differenceType; }
    Node& Transform() const override { return Root(); }
    bool WasFounded() const { return _wasFounded; }

    /// Only a copy with `enableDifferences` shows the changed patch. Answers the id.
    int Initialize(bool enableDifferences, FoundHandler onFound);
    /// Shows it as found.
    void Open();
    /// Sends a marker to it from the hint button.
    void OpenAsHint();
    /// Puts a marker on it at once.
    void OpenTutorialHint();

protected:
    void Build() override;
    void OnDestroy() override { RemoveMarker(); }

private:
    /// Null when there can be none.
    Ref<HintEffect> SpawnMarker();
    void RemoveMarker();

    int _id = 0;
    DifferenceType _differenceType = DifferenceType::NONE;
    bool _wasFounded = false;
    Ref<Image> _image, _frame, _mask;
    Ref<SimpleButton> _button;
    Ref<VisualEffect> _effect;
};

}  // namespace keeneye

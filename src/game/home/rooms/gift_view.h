#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/node.h"

namespace keeneye {

struct ComponentSource;

/// A present at its place in a room.
class GiftView final : public Component {
public:
    explicit GiftView(const ComponentSource& source);

    const int GiftId, GirlId;

    /// The shadow goes with the present, but stays away for `isOnlyMain`.
    void SetActive(bool isActive, bool isOnlyMain);
    /// Frames the present for that long.
    Routine OnHighlight(Seconds duration);

protected:
    void Build() override;

private:
    /// Null for a present that hangs or floats.
    Ref<Node> _shadow;
    Ref<Node> _highlight;
};

}  // namespace keeneye

#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace keeneye {

class LocalizedText;

/// The pill in the match's header: the numbers of the round's pictures and, on a timed level, the player's timer.
class PictureCounter final : public Component {
public:
    static constexpr int kSlots = 5;

    explicit PictureCounter(bool withTimer) : _withTimer(withTimer) {}

    /// Shows `maxPictureAmount` numbers and picks out the one at `index`, from 0.
    void UpdatePictureIndexInHeader(int index, int maxPictureAmount);

protected:
    void Build() override;
    void Update() override;

private:
    bool _withTimer;
    std::optional<float> _shownTime;  ///< Seconds.
    Ref<LocalizedText> _matchTimer;
    Ref<Node> _clockIcon;
    std::vector<Ref<LocalizedText>> _pictureIndecies;
};

}  // namespace keeneye

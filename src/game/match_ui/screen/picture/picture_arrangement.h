#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/match_ui/screen/picture/ui_picture_holder.h"

namespace keeneye {

/// Gives the pictures the room the window has for them, between the scoreboard, the header and the footer: the two
/// copies of a picture side by side, or one above the other where that shows them larger, as in a tall window.
///
/// It sits on the view through which the stack of holders scrolls, and scales that view to the room.
class PictureArrangement final : public Component {
public:
    /// `below` keep their distance under the pictures.
    PictureArrangement(Node& stack, std::vector<Ref<Node>> below);

    bool IsStacked() const { return _stacked; }
    /// Puts a new holder in its place in the stack.
    void Place(UIPictureHolder& holder, int order) const;
    /// Brings the holder after that picture into view.
    Tween ScrollPast(int pictureOrder, Seconds time);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    /// In the view's units, from one holder to the next.
    float Step() const { return UIPictureHolder::SizeOf(_stacked).y; }
    void Rearrange(bool stacked);

    Ref<Node> _stack;
    std::vector<Ref<Node>> _below;
    std::vector<float> _gaps;  ///< Of `_below`, under the pictures.
    bool _stacked = false;
    Tween _scroll;
};

}  // namespace keeneye

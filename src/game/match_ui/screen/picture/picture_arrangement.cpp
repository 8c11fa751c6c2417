#include "game/match_ui/screen/picture/picture_arrangement.h"

#include <algorithm>

namespace keeneye {
namespace {

/// The height that the header and the footer take from the window, in canvas units: a 16:9 window leaves the pictures
/// side by side at their own size.
constexpr float kHeaderAndFooter = kReferenceCanvas.y - UIPictureHolder::kSize.y;
/// One above the other, the pictures have to be this much larger before they are arranged so, lest the window's
/// shape flips them to and fro on the way.
constexpr float kStackingGain = 1.01f;

}  // namespace

PictureArrangement::PictureArrangement(Node& stack, std::vector<Ref<Node>> below)
    : _stack(Ref(&stack)), _below(std::move(below)) {}

void PictureArrangement::Start() {
    const float bottom = Root().Position.y - Root().Size.y / 2;
    for (const Ref<Node>& node : _below) _gaps.push_back(bottom - node->Position.y);
}

void PictureArrangement::Place(UIPictureHolder& holder, int order) const {
    holder.Arrange(_stacked);
    holder.Root().Position = {0, -Step() * static_cast<float>(order - 1)};
}

Tween PictureArrangement::ScrollPast(int pictureOrder, Seconds time) {
    _scroll = tween::MoveY(*_stack, Step() * static_cast<float>(pictureOrder), time);
    return _scroll;
}

void PictureArrangement::LateUpdate() {
    const Vec2 room{UIPictureHolder::kSize.x, Ref(Root().Parent())->LocalRect().Size().y - kHeaderAndFooter};
    const auto fit = [&](bool stacked) {
        const Vec2 share = room / UIPictureHolder::SizeOf(stacked);
        return std::min(share.x, share.y);
    };
    const bool stacked = _stacked ? fit(true) * kStackingGain > fit(false) : fit(true) > fit(false) * kStackingGain;
    if (stacked != _stacked) Rearrange(stacked);

    Root().Size = UIPictureHolder::SizeOf(_stacked);
    Root().Scale = Vec2(fit(_stacked));
    const float bottom = Root().Position.y - Root().Size.y * Root().Scale.y / 2;
    for (std::size_t i = 0; i < _below.size(); ++i) {
        if (_below[i]) _below[i]->Position.y = bottom - _gaps[i];
    }
}

void PictureArrangement::Rearrange(bool stacked) {
    // A scroll under way would end where the old arrangement put the next picture.
    _scroll.Complete();
    const float pictures = _stack->Position.y / Step();
    _stacked = stacked;
    _stack->Position.y = pictures * Step();
    for (UIPictureHolder* holder : _stack->GetAllInChildren<UIPictureHolder>()) Place(*holder, holder->Order());
}

}  // namespace keeneye

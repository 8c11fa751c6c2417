/*
 * Lays out the knock-out bracket: tokens stand in columns that halve in size, and lines join each
 * pair to its place in the next column. One pass over the columns creates both the token and its
 * way, so that the drawn corners are also the waypoints the token later follows. Both are stored
 * together, column by column from the top. The countdown and the confetti start hidden.
 */
#include <cmath>

#include "engine/core/format.h"
#include "game/match/match_popups.h"
#include "game/match_ui/popups/championship/ui_championship_animation.h"
#include "game/match_ui/popups/championship/ui_championship_popup.h"
#include "game/match_ui/popups/championship/ui_championship_user_view.h"
#include "game/match_ui/popups/stagecraft.h"
#include "game/match_ui/popups/ui_start_countdown.h"

namespace keeneye {
namespace {

constexpr float kFirstColumnX = -UIChampionshipAnimation::kCupX, kColumnSpacing = 412;
constexpr float kColumnHeight = 832;
constexpr float kLineWidth = 6;

int PlacesIn(int column) {
    return kBracketPlaces >> (column - 1);
}

Vec2 PositionOf(int column, int place) {
    // Place 0 is at the top, and each place sits in the middle of an equal share of the height.
    // With 8 places the first two are at y 364 and 260. The first of 4 in the next column is at
    // 312, halfway between them.
    return {kFirstColumnX + kColumnSpacing * (column - 1), kColumnHeight * (0.5f - (place + 0.5f) / PlacesIn(column))};
}

/// A level or upright stroke.
void Line(Node& parent, Vec2 from, Vec2 to) {
    // One side of the size is zero, so adding the line width gives the stroke its thickness. It
    // also lengthens the stroke by 3 at each end, which closes the corners.
    const Vec2 middle = (from + to) / 2.f, size{std::abs(to.x - from.x), std::abs(to.y - from.y)};
    parent.Add<Shape>("line", At(middle.x, middle.y), size + kLineWidth, kit::Violet.Top, kRound);
}

/// Draws the way to a place that lies `step` further on, and answers its corners and its end.
std::vector<Vec2> DrawWay(Node& way, Vec2 step) {
    // The strokes start and stop at the edges of the tokens, but the waypoints run to the next
    // centre. With a step of 412 across, the first stroke goes from 160 to 206.
    const Vec2 out{step.x / 2, 0}, in{step.x / 2, step.y}, toEdge{UIChampionshipUserView::kSize.x / 2, 0};
    Line(way, toEdge, out);
    Line(way, out, in);
    Line(way, in, step - toEdge);
    return {out, in, step};
}

}  // namespace

void UIChampionshipPopup::Build() {
    _animation = Root().Add<UIChampionshipAnimation>("stage", Stretch());
    Node& ways = _animation->Inner().AddChild("ways");
    Node& tokens = _animation->Inner().AddChild("tokens");
    for (int column = 1; column <= kChampionColumn; ++column) {
        for (int n = 0; n < PlacesIn(column); ++n) {
            const Vec2 at = PositionOf(column, n);
            auto& token =
                tokens.Add<UIChampionshipUserView>(Format("token_{0}_{1}", column, n), At(at.x, at.y), {}, column);
            Node& way = ways.AddChild("way", At(at.x, at.y));
            // The last column leads nowhere, so its way has no waypoints and would call a callback
            // at once.
            auto waypoints =
                column < kChampionColumn ? DrawWay(way, PositionOf(column + 1, n / 2) - at) : std::vector<Vec2>();
            _usersViews.push_back({token, way.AddComponent<WayController>(token, std::move(waypoints))});
        }
    }
    _timer = Root().Add<UIStartCountdown>("countdown", At(490, -410));
    _timer->SetActive(false);
    _confetti = stagecraft::Confetti(Root());
    _confetti->SetActive(false);
}

}  // namespace keeneye

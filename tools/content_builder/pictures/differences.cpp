/*
 * Chooses a set of differences for a finished arrangement and measures that each one is neither
 * too faint nor too plain. ChooseAlterations makes whole attempts until one has a difference for
 * each requested level. Within an attempt, Find looks for a kind and an item with enough room, Try
 * draws the altered object and compares the picture with and without it, and Altered decides what
 * the new look is. The arrangement itself is not changed: an alteration carries the replacement
 * and the index of its layer.
 */
#include "content_builder/pictures/differences.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "content_builder/core/error.h"

namespace keeneye::builder::pictures {
namespace {

constexpr int kAttempts = 30;
constexpr size_t kQuarters = 4;
// Measured between the middles of two areas.
constexpr int kLeastDistance = ToPixels(170);
// The limit for the longer side of an item that may be altered.
constexpr int kLargestObject = ToPixels(170);
constexpr int kHitMargin = ToPixels(8);
constexpr double kShrunk = 0.6;

/// The most `Change::Visible` that is still as hard as it is said to be.
double PlainestAllowed(Difficulty level) {
    // In the order easy, medium, hard: a change of 1000 passes this limit for easy and medium but
    // is too plain for hard.
    return std::array{9000, 1400, 700}[size_t(level)];
}

/// A turned object or a changed detail is never easy to notice, however many pixels it moves.
bool Suits(Kind kind, Difficulty level) {
    return level != Difficulty::Easy || (kind != Kind::Mirrored && kind != Kind::Detail);
}

// Gives 0 and 1 for the upper left and right, 2 and 3 for the lower ones. The sum of both edges is
// twice the middle, so it is compared with the full width: in a picture 1000 wide, edges at 450
// and 530 give 980, which is left.
size_t QuarterOf(Box area) {
    return (area.X + Right(area) > kWholePicture.Width) + 2 * (area.Y + Bottom(area) > kWholePicture.Height);
}

// The sums are doubled middles, hence the half: sums that differ by 600 and 800 give a distance of
// 500. The second test is needed for long areas, which can overlap though their middles are far
// apart.
bool AreApart(Box a, Box b) {
    const double distance = std::hypot(a.X + Right(a) - b.X - Right(b), a.Y + Bottom(a) - b.Y - Bottom(b)) / 2;
    return distance >= kLeastDistance && !Overlap(Grown(a, kHitMargin), b);
}

// Adds the margin, widens what is still too small evenly on both sides, then pushes it back into
// the picture. If the least width were 60, an area 40 wide starting at 5 would move to -5 and be
// pushed to 0.
Box HitAreaAround(Box object) {
    const Box wanted = Grown(object, kHitMargin);
    const int width = std::max(wanted.Width, kSmallestHitArea), height = std::max(wanted.Height, kSmallestHitArea);
    return {std::clamp(wanted.X - (width - wanted.Width) / 2, 0, kWholePicture.Width - width),
            std::clamp(wanted.Y - (height - wanted.Height) / 2, 0, kWholePicture.Height - height), width, height};
}

class Chooser {
public:
    Chooser(const Arrangement& arrangement, const Catalog& catalog, ObjectPainter& painter, Dice& dice)
        : _arrangement(arrangement), _catalog(catalog), _painter(painter), _dice(dice) {}

    /// Gives fewer than were asked for when the early ones leave no room.
    std::vector<Alteration> Attempt(const std::vector<Difficulty>& levels) {
        using enum Kind;
        // A kind is removed once used, so a picture has no kind twice and can have at most six
        // differences.
        std::vector<Kind> kinds = _dice.Shuffled<Kind>({Missing, Swapped, Recolored, Mirrored, Resized, Detail});
        const std::vector<size_t> quarters = _dice.Shuffled<size_t>({0, 1, 2, 3});
        std::vector<Alteration> chosen;
        for (Difficulty level : _dice.Shuffled(levels)) {
            // The first four differences get a quarter each; later ones may be anywhere.
            const auto quarter = chosen.size() < kQuarters ? std::optional(quarters[chosen.size()]) : std::nullopt;
            auto found = Find(kinds, level, quarter, chosen);
            // Gives up at once, since the caller throws an incomplete set away and starts again.
            if (!found) break;
            std::erase(kinds, found->What);
            chosen.push_back(std::move(*found));
        }
        return chosen;
    }

private:
    std::optional<Alteration> Find(const std::vector<Kind>& kinds, Difficulty level, std::optional<size_t> quarter,
                                   const std::vector<Alteration>& chosen) {
        // Also keeps an item from being altered twice, because its area overlaps the hit area that
        // it already has.
        const auto hasRoom = [&](Box area) {
            return std::ranges::all_of(chosen, [&](const auto& other) { return AreApart(area, other.Result.HitArea); });
        };
        for (Kind kind : kinds) {
            if (!Suits(kind, level)) continue;
            for (const Arrangement::Item& item : _dice.Shuffled(_arrangement.Items())) {
                const Box area = _arrangement.AreaOf(item);
                // These cheap tests come before Try, which has to draw.
                if (item.Where.IsFixed || std::max(area.Width, area.Height) > kLargestObject) continue;
                if ((quarter && QuarterOf(area) != *quarter) || !hasRoom(area)) continue;
                auto alteration = Try(item, kind, level);
                // Room is tested again, as the hit area can be larger than the item: it includes
                // the replacement, the margin and the least size.
                if (alteration && hasRoom(alteration->Result.HitArea)) return alteration;
            }
        }
        return {};
    }

    std::optional<Alteration> Try(const Arrangement::Item& item, Kind kind, Difficulty level) {
        // Stays empty for a missing object, so nothing is drawn in its place.
        Cutout replacement;
        if (kind != Kind::Missing) {
            const std::optional<Look> look = Altered(item, kind);
            if (!look) return {};
            replacement = _painter.Draw(item.Where, *look);
        }
        // Covers the object before and after, so that both what disappears and what appears is
        // compared.
        const Box area = Union(_arrangement.AreaOf(item), replacement.Area());
        if (!IsClearOfFrame(area)) return {};
        // Both pictures include the layers above the item, so a change hidden behind other things
        // does not count.
        const Change change = Compare(_arrangement.Draw(area), _arrangement.Draw(area, {{item.Layer, replacement}}),
                                      {0, 0, area.Width, area.Height});
        if (change.Visible < FaintestAllowed(level) || change.Visible > PlainestAllowed(level)) return {};
        return Alteration{kind, {level, HitAreaAround(area)}, item.Layer, std::move(replacement)};
    }

    /// Nothing when the object does not lend itself to that kind.
    std::optional<Look> Altered(const Arrangement::Item& item, Kind kind) {
        Look look = item.Shown;
        const std::string& object = item.Shown.What.Object;
        switch (kind) {
            case Kind::Missing: return {};
            case Kind::Swapped:
                // The rarest choice may be the object already there, which would be no swap. A new
                // object starts with the default facing and paint.
                look = {_arrangement.RarestChoice(item.Where, _dice)};
                return look.What.Object == object ? std::nullopt : std::optional(look);
            case Kind::Recolored: return Repainted(item, &Hues::Main);
            case Kind::Mirrored:
                if (!_catalog.Facing.contains(object)) return {};
                look.IsMirrored = !look.IsMirrored;
                break;
            case Kind::Resized: look.What.Share *= kShrunk; break;
            case Kind::Detail:
                // Without a twin to replace it, the object gets another trim colour as its changed
                // detail.
                if (!_catalog.Twins.contains(object)) return Repainted(item, &Hues::Trim);
                look.What.Object = _catalog.Twins.at(object);
                break;
        }
        return look;
    }

    std::optional<Look> Repainted(const Arrangement::Item& item, std::optional<Pixel> Hues::* part) {
        Look look = item.Shown;
        // Needs a hue of its own in that part, besides being paintable.
        const std::optional<Pixel> own = _painter.OwnHues(look.What.Object, item.Where.How).*part;
        if (!own || !_catalog.Paintable.contains(look.What.Object)) return {};
        for (Pixel paint : _dice.Shuffled(Paints())) {
            // Compared with the colour now shown: the paint if the item has one, otherwise the
            // object's own hue.
            if (!AreDistinct(paint, (look.Paint.*part).value_or(*own))) continue;
            look.Paint.*part = paint;
            return look;
        }
        return {};
    }

    const Arrangement& _arrangement;
    const Catalog& _catalog;
    ObjectPainter& _painter;
    Dice& _dice;
};

}  // namespace

std::string_view NameOf(Kind kind) {
    // Must keep the order of Kind, whose value is the index.
    return std::array{"missing", "swapped", "recoloured", "mirrored", "resized", "detail"}[size_t(kind)];
}

std::vector<Alteration> ChooseAlterations(const Arrangement& arrangement, const Catalog& catalog,
                                          const std::vector<Difficulty>& levels, ObjectPainter& painter, Dice& dice) {
    Chooser chooser(arrangement, catalog, painter, dice);
    // The dice carry on from one attempt to the next, so each starts from other shuffles, yet the
    // same seed leads to the same result.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::vector<Alteration> chosen = chooser.Attempt(levels);
        if (chosen.size() == levels.size()) return chosen;
    }
    Fail("there is no room for {} fair differences: every quarter needs small and large objects", levels.size());
}

}  // namespace keeneye::builder::pictures

#include "engine/widgets/text_layout.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/core/unicode.h"

namespace keeneye {
namespace {

using Characters = std::vector<TextLayout::Character>;

// In ems.
constexpr float kLineHeight = 1.2f;
constexpr float kCapitalHeight = 0.705f;

constexpr float kShrinkStep = 0.96f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr std::size_t kLongestTag = sizeof("color=#RRGGBBAA");

/// Acts on what stands between two angle brackets. False for what is no tag and is shown as it stands.
bool ApplyTag(std::string_view tag, std::vector<Color>& inks, Characters& characters) {
    constexpr std::string_view kColor = "color=";
    if (tag.starts_with(kColor)) {
        const std::optional<Color> ink = Color::Parse(tag.substr(kColor.size()));
        if (ink) inks.push_back(*ink);
        return ink.has_value();
    }
    if (tag == "/color" && !inks.empty()) inks.pop_back();
    if (tag == "br") characters.push_back({U'\n'});
    return tag == "/color" || tag == "br" || tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
}

Characters Read(std::string_view text, bool richText) {
    const std::u32string codes = unicode::Decode(text);
    Characters characters;
    std::vector<Color> inks;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (richText && codes[i] == U'<') {
            const std::u32string_view ahead = std::u32string_view(codes).substr(i + 1, kLongestTag);
            const std::size_t close = ahead.find(U'>');
            if (close != ahead.npos && ApplyTag(unicode::Encode(ahead.substr(0, close)), inks, characters)) {
                i += close + 1;
                continue;
            }
        }
        characters.push_back({codes[i], inks.empty() ? std::nullopt : std::optional(inks.back())});
    }
    return characters;
}

struct Line {
    std::size_t begin, end;
    float width;
};

/// Works in ems. A word that is wider than a line is split only with `splitWords`.
std::vector<Line> BreakLines(const Characters& characters, float maxWidth, bool splitWords) {
    std::vector<Line> lines;
    Line line{0, 0, 0};
    std::optional<Line> upToBreak;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t code = characters[i].Code;
        const bool tooWide = code != U' ' && i > line.begin && line.width + characters[i].Advance > maxWidth;
        if (code == U'\n' || (tooWide && (upToBreak || splitWords))) {
            lines.push_back(code == U'\n' ? Line{line.begin, i + 1, line.width} : upToBreak.value_or(line));
            line = {lines.back().end, lines.back().end, 0};
            upToBreak.reset();
            i = line.begin - 1;
            continue;
        }
        if (code == U' ') upToBreak = Line{line.begin, i + 1, line.width};
        line = {line.begin, i + 1, line.width + characters[i].Advance};
        if (code == U'-' && i > line.begin) upToBreak = line;
    }
    lines.push_back(line);
    return lines;
}

Vec2 ExtentOf(const std::vector<Line>& lines) {
    return {std::ranges::max(lines, {}, &Line::width).width, static_cast<float>(lines.size() - 1) * kLineHeight + 1};
}

std::u32string CodesOf(const Characters& characters) {
    std::u32string codes;
    for (const auto& character : characters) codes += character.Code;
    return codes;
}

/// Joins the Arabic letters. Where two became one, the whole text takes the ink of its start.
void JoinArabic(Characters& characters) {
    const std::u32string joined = unicode::JoinArabic(CodesOf(characters));
    if (joined.size() == characters.size()) {
        for (std::size_t i = 0; i < joined.size(); ++i) characters[i].Code = joined[i];
        return;
    }
    const std::optional<Color> ink = characters.front().Ink;
    characters.clear();
    for (const char32_t code : joined) characters.push_back({code, ink});
}

/// Works in ems. Each line that is wider than `maxWidth` loses its end to an ellipsis, which is `ellipsis` wide.
void CutShort(Characters& characters, float maxWidth, float ellipsis) {
    Characters kept;
    for (std::size_t begin = 0; begin < characters.size();) {
        std::size_t end = begin;
        float width = 0;
        while (end < characters.size() && characters[end].Code != U'\n') width += characters[end++].Advance;
        std::size_t fit = end;
        if (width > maxWidth) {
            float used = 0;
            for (fit = begin; fit < end && used + characters[fit].Advance + ellipsis <= maxWidth; ++fit)
                used += characters[fit].Advance;
            // A mark or a joiner stays with the letter before it, and no space is left before the ellipsis.
            while (fit > begin && fit < end && characters[fit].Advance == 0) --fit;
            while (fit > begin && characters[fit - 1].Code == U' ') --fit;
        }
        kept.insert(kept.end(), characters.begin() + begin, characters.begin() + fit);
        if (fit < end) kept.push_back({U'…', fit > begin ? characters[fit - 1].Ink : std::nullopt, Vec2(0), ellipsis});
        if (end < characters.size()) kept.push_back(characters[end]);
        begin = end + 1;
    }
    characters = std::move(kept);
}

/// The characters of a line in the order they are shown in, from left to right.
std::vector<std::size_t> ShownOrder(const Line& line, const std::vector<std::uint8_t>& levels) {
    std::vector<std::size_t> order(line.end - line.begin);
    std::iota(order.begin(), order.end(), line.begin);
    if (levels.empty()) return order;
    const std::vector<std::uint8_t> lineLevels(levels.begin() + line.begin, levels.begin() + line.end);
    const std::vector<int> visual = unicode::VisualOrder(lineLevels);
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = line.begin + visual[i];
    return order;
}

}  // namespace

TextLayout TextLayout::Make(Font& font, std::string_view text, const TextFormat& format, Vec2 box) {
    TextLayout layout{.Characters = Read(text, format.RichText), .FontSize = format.Size};
    auto& characters = layout.Characters;
    const bool rightToLeft = std::ranges::any_of(characters, unicode::IsRightToLeft, &Character::Code);
    if (rightToLeft) JoinArabic(characters);
    // Only text with a right-to-left letter in it needs levels: all else runs from left to right.
    const auto levelsOf = [&] {
        return rightToLeft ? unicode::BidiLevels(CodesOf(characters)) : std::vector<std::uint8_t>{};
    };
    std::vector<std::uint8_t> levels = levelsOf();
    const auto isLeftToRight = [&](std::size_t i) { return levels.empty() || levels[i] % 2 == 0; };

    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i].Code < U' ' || unicode::IsInvisible(characters[i].Code)) continue;
        if (!isLeftToRight(i)) characters[i].Code = unicode::Mirrored(characters[i].Code);
        characters[i].Advance = font.Advance(characters[i].Code) + format.Spacing / 100;
        // Pairs are spaced as they stand from left to right, which only a line of one direction shows in this order.
        if (i + 1 < characters.size() && isLeftToRight(i) && isLeftToRight(i + 1) &&
            !unicode::IsInvisible(characters[i + 1].Code))
            characters[i].Advance += font.Kerning(characters[i].Code, characters[i + 1].Code);
    }

    constexpr float kSlack = 0.5f;  // For a box that was sized from this very text.
    const Vec2 limit{box.x > 0 ? box.x + kSlack : kUnlimited, box.y > 0 ? box.y + kSlack : kUnlimited};
    const float smallest = format.Size * format.MinScale;
    std::vector<Line> lines;
    const auto setLines = [&](bool splitWords) {
        lines = BreakLines(characters, format.Wrap ? limit.x / layout.FontSize : kUnlimited, splitWords);
        layout.Extent = ExtentOf(lines) * layout.FontSize;
        layout.Overflows = !characters.empty() && (layout.Extent.x > limit.x || layout.Extent.y > limit.y);
    };
    for (;; layout.FontSize = std::max(layout.FontSize * kShrinkStep, smallest)) {
        const bool lastTry = layout.FontSize <= smallest;
        setLines(lastTry);
        if (!layout.Overflows || lastTry) break;
    }
    if (layout.Overflows && format.Ellipsis && !format.Wrap) {
        CutShort(characters, limit.x / layout.FontSize, font.Advance(U'…') + format.Spacing / 100);
        levels = levelsOf();
        setLines(true);
    }

    // Each line's em is centred on its capitals, which is what the eye takes for the middle.
    const float em = layout.FontSize;
    const float top = layout.Extent.y + (box.y - layout.Extent.y) * format.Align.y;
    Vec2 pen{0, top - em * (1 + kCapitalHeight) / 2};
    for (const Line& line : lines) {
        pen.x = (box.x - line.width * em) * format.Align.x;
        const Vec2 start = pen;
        for (const std::size_t i : ShownOrder(line, levels)) {
            characters[i].Pen = pen;
            characters[i].Advance *= em;
            pen.x += characters[i].Advance;
        }
        // A line that begins from the right goes on at its left.
        const bool fromTheRight = !levels.empty() && line.end > line.begin && levels[line.begin] % 2 == 1;
        layout.End = fromTheRight ? start : pen;
        pen.y -= em * kLineHeight;
    }
    return layout;
}

}  // namespace keeneye

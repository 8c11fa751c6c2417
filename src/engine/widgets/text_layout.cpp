#include "engine/widgets/text_layout.h"

#include <algorithm>
#include <limits>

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

}  // namespace

TextLayout TextLayout::Make(Font& font, std::string_view text, const TextFormat& format, Vec2 box) {
    TextLayout layout{.Characters = Read(text, format.RichText), .FontSize = format.Size};
    auto& characters = layout.Characters;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i].Code < U' ') continue;
        characters[i].Advance = font.Advance(characters[i].Code) + format.Spacing / 100;
        if (i + 1 < characters.size())
            characters[i].Advance += font.Kerning(characters[i].Code, characters[i + 1].Code);
    }

    constexpr float kSlack = 0.5f;  // For a box that was sized from this very text.
    const Vec2 limit{box.x > 0 ? box.x + kSlack : kUnlimited, box.y > 0 ? box.y + kSlack : kUnlimited};
    const float smallest = format.Size * format.MinScale;
    std::vector<Line> lines;
    for (;; layout.FontSize = std::max(layout.FontSize * kShrinkStep, smallest)) {
        const bool lastTry = layout.FontSize <= smallest;
        lines = BreakLines(characters, format.Wrap ? limit.x / layout.FontSize : kUnlimited, lastTry);
        layout.Extent = ExtentOf(lines) * layout.FontSize;
        layout.Overflows = !characters.empty() && (layout.Extent.x > limit.x || layout.Extent.y > limit.y);
        if (!layout.Overflows || lastTry) break;
    }

    // Each line's em is centred on its capitals, which is what the eye takes for the middle.
    const float em = layout.FontSize;
    const float top = layout.Extent.y + (box.y - layout.Extent.y) * format.Align.y;
    Vec2 pen{0, top - em * (1 + kCapitalHeight) / 2};
    for (const Line& line : lines) {
        pen.x = (box.x - line.width * em) * format.Align.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            characters[i].Pen = pen;
            characters[i].Advance *= em;
            pen.x += characters[i].Advance;
        }
        layout.End = pen;
        pen.y -= em * kLineHeight;
    }
    return layout;
}

}  // namespace keeneye

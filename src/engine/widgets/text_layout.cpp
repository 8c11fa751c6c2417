#include "engine/widgets/text_layout.h"

#include <algorithm>
#include <limits>
#include <utility>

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

/// Glyphs of one direction and one line, shaped together. `Begin` and `End` index the characters.
struct Run {
    std::size_t Begin, End;
    std::uint8_t Level;
    std::vector<Font::Shaped> Glyphs;
};

/// Shapes the text in runs of one direction, which line breaks and controls end, and gives each character the
/// width of the glyphs that it begins, in ems.
std::vector<Run> ShapeRuns(Font& font, Characters& characters, const std::vector<std::uint8_t>& levels, float spacing) {
    const std::u32string codes = CodesOf(characters);
    const auto levelAt = [&](std::size_t i) { return levels.empty() ? std::uint8_t{0} : levels[i]; };
    std::vector<Run> runs;
    for (std::size_t begin = 0; begin < codes.size();) {
        if (codes[begin] < U' ') {
            ++begin;
            continue;
        }
        std::size_t end = begin + 1;
        while (end < codes.size() && codes[end] >= U' ' && levelAt(end) == levelAt(begin)) ++end;
        Run run{begin, end, levelAt(begin), font.Shape(codes, begin, end, levelAt(begin) % 2 == 1)};
        // Spacing goes between what a reader sees as characters, never inside one.
        for (std::size_t g = 0; g < run.Glyphs.size(); ++g) {
            if (g + 1 == run.Glyphs.size() || run.Glyphs[g + 1].Glyph.cluster != run.Glyphs[g].Glyph.cluster)
                run.Glyphs[g].Glyph.advance += spacing;
        }
        runs.push_back(std::move(run));
        begin = end;
    }
    for (auto& character : characters) character.Advance = 0;
    for (const Run& run : runs) {
        for (const Font::Shaped& glyph : run.Glyphs) {
            if (glyph.Glyph.cluster < characters.size()) characters[glyph.Glyph.cluster].Advance += glyph.Glyph.advance;
        }
    }
    return runs;
}

/// Works in ems. Each line that is wider than `maxWidth` loses its end to an ellipsis, which is `ellipsis` wide. A
/// cut falls only between what a reader sees as characters, so an emoji sequence or a letter with its marks stays
/// whole or goes whole.
void CutShort(Characters& characters, float maxWidth, float ellipsis) {
    const std::vector<std::size_t> bounds = unicode::CharacterBounds(CodesOf(characters));
    std::vector<std::size_t> next(characters.size() + 1, characters.size());
    for (std::size_t b = 0; b + 1 < bounds.size(); ++b) {
        for (std::size_t i = bounds[b]; i < bounds[b + 1]; ++i) next[i] = bounds[b + 1];
    }
    Characters kept;
    for (std::size_t begin = 0; begin < characters.size();) {
        std::size_t end = begin;
        float width = 0;
        while (end < characters.size() && characters[end].Code != U'\n') width += characters[end++].Advance;
        std::size_t fit = end;
        if (width > maxWidth) {
            float used = 0;
            for (fit = begin; fit < end;) {
                const std::size_t after = std::min(next[fit], end);
                float whole = 0;
                for (std::size_t i = fit; i < after; ++i) whole += characters[i].Advance;
                if (used + whole + ellipsis > maxWidth) break;
                used += whole;
                fit = after;
            }
            // No space is left before the ellipsis.
            while (fit > begin && characters[fit - 1].Code == U' ') --fit;
        }
        kept.insert(kept.end(), characters.begin() + begin, characters.begin() + fit);
        if (fit < end) kept.push_back({U'…', fit > begin ? characters[fit - 1].Ink : std::nullopt, Vec2(0), ellipsis});
        if (end < characters.size()) kept.push_back(characters[end]);
        begin = end + 1;
    }
    characters = std::move(kept);
}

/// Puts the glyphs of a line in their places from `pen` on, from left to right, and the characters where their
/// glyphs are. `em` turns ems into the box's units.
void PlaceLine(const Line& line, const std::vector<Run>& runs, float em, Vec2 pen, TextLayout& layout) {
    // The part of each run that falls on the line.
    std::vector<std::vector<const Font::Shaped*>> pieces;
    std::vector<std::uint8_t> pieceLevels;
    for (const Run& run : runs) {
        if (run.End <= line.begin || run.Begin >= line.end) continue;
        std::vector<const Font::Shaped*> piece;
        for (const Font::Shaped& glyph : run.Glyphs) {
            if (glyph.Glyph.cluster >= line.begin && glyph.Glyph.cluster < line.end) piece.push_back(&glyph);
        }
        pieces.push_back(std::move(piece));
        pieceLevels.push_back(run.Level);
    }

    auto& characters = layout.Characters;
    std::vector<char> placed(line.end - line.begin, 0);
    const float start = pen.x;
    for (const int p : unicode::VisualOrder(pieceLevels)) {
        for (const Font::Shaped* shaped : pieces[p]) {
            const platform::ShapedGlyph& glyph = shaped->Glyph;
            layout.Glyphs.push_back(
                {shaped->Face, glyph.id, static_cast<int>(glyph.cluster), pen + Vec2(glyph.x, glyph.y) * em});
            TextLayout::Character& character = characters[glyph.cluster];
            if (!std::exchange(placed[glyph.cluster - line.begin], 1)) {
                character.Pen = pen;
                character.Advance = 0;
            }
            character.Pen.x = std::min(character.Pen.x, pen.x);
            character.Advance += glyph.advance * em;
            pen.x += glyph.advance * em;
        }
    }
    // What has no glyph of its own stands where the character before it ends, as it is read.
    const bool fromTheRight = !pieceLevels.empty() && pieceLevels.front() % 2 == 1;
    Vec2 after{fromTheRight ? start + line.width * em : start, pen.y};
    for (std::size_t i = line.begin; i < line.end; ++i) {
        if (!placed[i - line.begin]) {
            characters[i].Pen = after;
            characters[i].Advance = 0;
            continue;
        }
        const bool rightToLeft = std::ranges::any_of(
            runs, [&](const Run& run) { return run.Begin <= i && i < run.End && run.Level % 2 == 1; });
        after = rightToLeft ? characters[i].Pen : characters[i].Pen + Vec2(characters[i].Advance, 0);
    }
    layout.End = fromTheRight ? Vec2(start, pen.y) : pen;
}

}  // namespace

struct TextLayout::Shaping {
    std::string Text;
    bool RichText;
    float Spacing;
    const Font* By;
    std::vector<Character> Characters;
    std::vector<std::uint8_t> Levels;
    std::vector<Run> Runs;
};

TextLayout TextLayout::Make(Font& font, std::string_view text, const TextFormat& format, Vec2 box,
                            std::shared_ptr<const Shaping>* kept) {
    TextLayout layout{.FontSize = format.Size};
    auto& characters = layout.Characters;
    // Only text with a right-to-left letter or a control of direction in it needs levels: all else runs from left to
    // right.
    const auto levelsOf = [&] {
        const bool steered = std::ranges::any_of(characters, [](const Character& character) {
            return unicode::IsRightToLeft(character.Code) || unicode::IsDirectionControl(character.Code);
        });
        return steered ? unicode::BidiLevels(CodesOf(characters)) : std::vector<std::uint8_t>{};
    };
    const float spacing = format.Spacing / 100;
    std::shared_ptr<const Shaping> shaping = kept ? *kept : nullptr;
    if (!shaping || shaping->Text != text || shaping->RichText != format.RichText || shaping->Spacing != spacing ||
        shaping->By != &font) {
        auto made = std::make_shared<Shaping>(Shaping{std::string(text), format.RichText, spacing, &font});
        characters = Read(text, format.RichText);
        made->Levels = levelsOf();
        made->Runs = ShapeRuns(font, characters, made->Levels, spacing);
        made->Characters = characters;
        shaping = made;
        if (kept) *kept = shaping;
    } else {
        characters = shaping->Characters;
    }
    std::vector<std::uint8_t> levels = shaping->Levels;
    const std::vector<Run>* runs = &shaping->Runs;
    std::vector<Run> cutRuns;

    constexpr float kSlack = 0.5f;  // For a box that was sized from this very text.
    constexpr float kMostGivenBack = 1 << 16;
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
        float ellipsis = spacing;
        for (const Font::Shaped& glyph : font.Shape(U"…", 0, 1, false)) ellipsis += glyph.Glyph.advance;
        // Shaped again, the letters at the cut may take other forms and other room, so the cut may have to go back.
        const std::vector<Character> whole = std::move(characters);
        float room = limit.x / layout.FontSize;
        // Each try gives back twice what the one before did, so that a cut that the shaper keeps as wide as it was
        // still comes to fit, at the latest as an ellipsis alone.
        for (float giveBack = 1; giveBack < kMostGivenBack; giveBack *= 2) {
            characters = whole;
            CutShort(characters, room, ellipsis);
            levels = levelsOf();
            cutRuns = ShapeRuns(font, characters, levels, spacing);
            runs = &cutRuns;
            setLines(true);
            if (layout.Extent.x <= limit.x) break;
            room -= giveBack * (layout.Extent.x - limit.x) / layout.FontSize;
        }
    }

    // Each line's em is centred on its capitals, which is what the eye takes for the middle.
    const float em = layout.FontSize;
    const float top = layout.Extent.y + (box.y - layout.Extent.y) * format.Align.y;
    Vec2 pen{0, top - em * (1 + kCapitalHeight) / 2};
    for (const Line& line : lines) {
        pen.x = (box.x - line.width * em) * format.Align.x;
        PlaceLine(line, *runs, em, pen, layout);
        pen.y -= em * kLineHeight;
    }
    return layout;
}

}  // namespace keeneye

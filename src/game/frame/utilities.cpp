/*
 * Turns text into numbers, pieces and widths, and times into text, with functions that keep no
 * state between calls.
 */
#include "game/frame/utilities.h"

#include <charconv>

#include "engine/core/unicode.h"
#include "engine/engine.h"
#include "engine/widgets/label.h"

namespace keeneye {

int StringUtil::TryToInt(std::string_view s, int fallback) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = s.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return fallback;
    s = s.substr(first, s.find_last_not_of(kWhiteSpace) + 1 - first);
    // `from_chars` takes a minus but no plus, so "+5" is cut to "5". "+-5" keeps its plus and ends
    // as the fallback.
    if (s.starts_with('+') && !s.starts_with("+-")) s.remove_prefix(1);

    int number = 0;
    const char* end = s.data() + s.size();
    const auto [stop, error] = std::from_chars(s.data(), end, number);
    // The whole text must be a number that fits: "12a" stops at the letter and 3000000000
    // overflows an int, so both give the fallback.
    return stop == end && error == std::errc{} ? number : fallback;
}

int StringUtil::CalculateLength(std::string_view s, Font& font, int size) {
    TextFormat format{.Size = static_cast<float>(size), .MinScale = 1};
    // The cast drops the fraction: a width of 41.9 gives 41.
    return static_cast<int>(TextLayout::Make(font, s, format, {}).Extent.x);
}

int StringUtil::CalculateLength(const Label& label) {
    return CalculateLength(label.Text, Engine::Current().Font(label.Format.Weight),
                           static_cast<int>(label.Format.Size));
}

std::vector<std::string> StringUtil::Split(std::string_view s, char separator) {
    // Starting with one piece makes an empty text give one empty piece, and "a,,b" give "a", ""
    // and "b".
    std::vector<std::string> pieces(1);
    for (const char c : s) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

bool StringUtil::IsEmail(std::string_view s) {
    return unicode::Matches(s, R"(^([\w\.\-]+)@([\w\-]+)((\.(\w){2,3})+)$)");
}

std::string TimeSpanUtil::GetString(Seconds span) {
    // Hours are taken within the day: 24 h 3 min 4 s leaves 0 of them and prints "03:04".
    const bool hasHours = std::chrono::duration_cast<std::chrono::hours>(span) % 24h != 0h;
    return Format(hasHours ? "{0:hh\\:mm\\:ss}" : "{0:mm\\:ss}", span);
}

std::string TimeSpanUtil::GetHoursAndMinutes(int seconds, std::string_view format) {
    // Hours do not wrap at a day, and odd seconds are dropped: 90059 gives 25 hours and 0 minutes.
    const std::chrono::hh_mm_ss left{std::chrono::seconds(std::max(seconds, 0))};
    return Format(format, left.hours().count(), left.minutes().count());
}

void ColorUtil::SetAlpha(Graphic& graphic, float alpha) {
    graphic.Tint.a = alpha;
}

}  // namespace keeneye

/*
 * Expands composite format strings in one pass from left to right. TryFormat copies plain text and
 * hands what stands between braces to Fill, which picks the argument and lets the Show overload
 * for its type apply the style. Each step returns an empty optional for input it cannot read, and
 * that travels up to FormatList, which alone logs and falls back to the raw format. No partly
 * filled text gets out.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/core/console.h"

namespace keeneye {
namespace {

using Text = std::optional<std::string>;

constexpr unsigned kMaxDigits = 20;
constexpr double kMaxSeconds = 1e11;  // Keeps a date's year and a span's days in range.
constexpr std::int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

std::optional<unsigned> ReadNumber(std::string_view digits) {
    unsigned number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // Both checks count: empty text stops at its end but with an error, while "2x" reads without
    // error but stops early.
    return stop == end && error == std::errc{} ? std::optional(number) : std::nullopt;
}

/// The 2 of "D2".
std::optional<unsigned> Precision(std::string_view style, char letter) {
    if (!style.starts_with(letter)) return std::nullopt;
    const auto digits = ReadNumber(style.substr(1));
    // An empty optional compares as less than any number, so a failed read also takes the first
    // branch and stays empty. 20 passes, 21 does not.
    return digits <= kMaxDigits ? digits : std::nullopt;
}

std::int64_t WholeSeconds(Seconds span) {
    // NaN needs its own case because clamping does not remove it and converting it to an integer
    // is undefined. Infinities end at the limits, and fractions are cut towards zero.
    return std::isnan(span.count()) ? 0
                                    : static_cast<std::int64_t>(std::clamp(span.count(), -kMaxSeconds, kMaxSeconds));
}

/// Replaces each run of one letter that `field` knows with that number, padded to the run's length.
template <class Field>
Text ShowPattern(std::string_view pattern, Field field) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size();) {
        const char letter = pattern[i];
        if (letter == '\\') {
            // A backslash needs a character after it to make literal.
            if (i + 1 == pattern.size()) return std::nullopt;
            text += pattern[i + 1];
            i += 2;
        } else if (const std::optional<std::int64_t> number = field(letter)) {
            // The search finds nothing when the run reaches the end of the pattern, hence the
            // minimum. For "mm" and 5 the width is 2, giving "05"; a number wider than its run is
            // written whole.
            const std::size_t end = std::min(pattern.find_first_not_of(letter, i), pattern.size());
            text += fmt::format("{:0{}}", *number, end - i);
            i = end;
        } else {
            text += pattern[i++];
        }
    }
    return text;
}

// Expects seconds that are not negative; both callers see to that. Each remainder drops the larger
// units: 3725 gives 1 hour, 2 minutes and 5 seconds. Hours start again after 23, so whole days
// show only through a pattern's own 'd'.
std::optional<std::int64_t> TimeOfDayField(char letter, std::int64_t seconds) {
    switch (letter) {
        case 'h':
        case 'H': return seconds % kDay / kHour;
        case 'm': return seconds % kHour / kMinute;
        case 's': return seconds % kMinute;
        default: return std::nullopt;
    }
}

Text Show(const std::string& text, std::string_view) {
    return text;
}

Text Show(double number, std::string_view style) {
    if (style.empty()) return fmt::format("{:.7g}", number);
    if (const auto decimals = Precision(style, 'F')) return fmt::format("{:.{}f}", number, *decimals);
    return std::nullopt;
}

Text Show(std::int64_t number, std::string_view style) {
    if (style.empty()) return std::to_string(number);
    // The width includes the minus sign, so a negative number gets one more: -5 with "D2" becomes
    // "-05".
    if (const auto digits = Precision(style, 'D')) return fmt::format("{:0{}}", number, *digits + (number < 0));
    // Leaves "F" styles to the overload for doubles, which also turns down unknown ones.
    return Show(static_cast<double>(number), style);
}

Text Show(Seconds span, std::string_view style) {
    // The sign is dropped: a span of -90 seconds shows as "00:01:30".
    const std::int64_t seconds = std::abs(WholeSeconds(span));
    return ShowPattern(style.empty() ? "hh:mm:ss" : style, [&](char letter) {
        return letter == 'd' ? std::optional(seconds / kDay) : TimeOfDayField(letter, seconds);
    });
}

Text Show(UtcTime time, std::string_view style) {
    const std::chrono::sys_seconds moment{std::chrono::seconds(WholeSeconds(time.time_since_epoch()))};
    // Rounding down rather than towards zero keeps the time of day positive before 1970: one
    // second before the epoch is 1969-12-31 23:59:59.
    const auto midnight = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date{midnight};
    return ShowPattern(style.empty() ? "yyyy-MM-dd HH:mm:ss" : style, [&](char letter) -> std::optional<std::int64_t> {
        switch (letter) {
            case 'y': return static_cast<int>(date.year());
            case 'M': return static_cast<unsigned>(date.month());
            case 'd': return static_cast<unsigned>(date.day());
            default: return TimeOfDayField(letter, (moment - midnight).count());
        }
    });
}

/// `placeholder` is what stands between the braces.
Text Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    // Only the first colon separates, so "0:mm:ss" has the style "mm:ss".
    const std::size_t colon = placeholder.find(':');
    const auto index = ReadNumber(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) return std::nullopt;
    const std::string_view style = colon == std::string_view::npos ? "" : placeholder.substr(colon + 1);
    return std::visit([&](const auto& value) { return Show(value, style); }, arguments[*index].Value);
}

Text TryFormat(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char character = format[i];
        if (character != '{' && character != '}') {
            text += character;
        } else if (i + 1 < format.size() && format[i + 1] == character) {
            // Together with the loop's own increment this steps over both braces of the pair.
            text += format[i++];
        } else {
            // The first closing brace ends the placeholder, so a style cannot contain one.
            const std::size_t close = format.find('}', i);
            if (character == '}' || close == std::string_view::npos) return std::nullopt;
            const Text value = Fill(format.substr(i + 1, close - i - 1), arguments);
            if (!value) return std::nullopt;
            text += *value;
            i = close;
        }
    }
    return text;
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    if (Text text = TryFormat(format, arguments)) return std::move(*text);
    console::Warning("Malformed format string: " + std::string(format));
    return std::string(format);
}

}  // namespace keeneye

#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/time.h"

namespace keeneye {

/// One value for a placeholder of `Format`.
struct FormatArgument {
    template <std::integral T>
    FormatArgument(T number) : Value(static_cast<std::int64_t>(number)) {}
    FormatArgument(bool flag) : Value(std::string(flag ? "True" : "False")) {}
    FormatArgument(double number) : Value(number) {}
    FormatArgument(const char* text) : Value(std::string(text)) {}
    FormatArgument(std::string_view text) : Value(std::string(text)) {}
    FormatArgument(std::string text) : Value(std::move(text)) {}
    template <class Rep, class Period>
    FormatArgument(std::chrono::duration<Rep, Period> span) : Value(Seconds(span)) {}
    FormatArgument(UtcTime date) : Value(date) {}

    std::variant<std::int64_t, double, std::string, Seconds, UtcTime> Value;
};

/// Fills a composite format string: "{0}", "{0:D2}" (at least two digits), "{0:F1}" (one decimal), "{0:mm\:ss}"
/// (d, h, m and s of a time span; y, M, d, H, m and s of a date) and "{{" for a brace. Formats can come from a
/// server, so a malformed one is logged and returned as it stands.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Values>
std::string Format(std::string_view format, const Values&... values) {
    const std::initializer_list<FormatArgument> arguments{FormatArgument(values)...};
    return FormatList(format, {arguments.begin(), arguments.size()});
}

}  // namespace keeneye

#include "engine/core/json.h"

#include <cmath>
#include <limits>

namespace keeneye::json {
namespace {

constexpr int kMaxDepth = 64;

constexpr std::string_view kReplacement = "\\uFFFD";
constexpr std::size_t kEscapeLength = 6;  // \uXXXX

/// The number that the escape `\uXXXX` at `at` stands for; none when there is no such escape there.
std::optional<unsigned> EscapedUnit(std::string_view text, std::size_t at) {
    if (text.size() - at < kEscapeLength || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
    unsigned unit = 0;
    const char* digits = text.data() + at + 2;
    const auto [end, error] = std::from_chars(digits, digits + 4, unit, 16);
    if (error != std::errc{} || end != digits + 4) return std::nullopt;
    return unit;
}

bool IsHighSurrogate(unsigned unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(unsigned unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// The text with each escape of half a surrogate pair that lacks its other half (`\ud800x`, or `\udc00\ud800`) made
/// the replacement character's, as most readers of JSON read it: the library would refuse the whole text for one
/// such name. The text keeps its length, so the places that errors name stay true.
std::optional<std::string> WithoutLoneSurrogates(std::string_view text) {
    std::optional<std::string> mended;
    for (std::size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at)) {
        const std::optional<unsigned> unit = EscapedUnit(text, at);
        if (!unit) {
            at += 2;  // Any other escape, such as \\, which may stand before a "u".
            continue;
        }
        if (IsHighSurrogate(*unit)) {
            const std::optional<unsigned> next = EscapedUnit(text, at + kEscapeLength);
            if (next && IsLowSurrogate(*next)) {
                at += 2 * kEscapeLength;
                continue;
            }
        }
        if (IsHighSurrogate(*unit) || IsLowSurrogate(*unit)) {
            if (!mended) mended.emplace(text);
            mended->replace(at, kEscapeLength, kReplacement);
        }
        at += kEscapeLength;
    }
    return mended;
}

double NumberUpTo(const Json& value, double limit) {
    if (!value.is_number()) throw Error("expected a number");
    const auto number = value.get<double>();
    if (!(std::abs(number) <= limit)) throw Error("number out of range");
    return number;
}

double WholeNumberUpTo(const Json& value, double limit) {
    const double number = NumberUpTo(value, limit);
    if (number != std::trunc(number)) throw Error("expected a whole number");
    return number;
}

}  // namespace

Json Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw Error("nested too deeply");
        return true;
    };
    try {
        const std::optional<std::string> mended = WithoutLoneSurrogates(text);
        return Json::parse(mended ? std::string_view(*mended) : text, limitDepth);
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may hold a token.
        throw Error("not JSON at byte " + std::to_string(error.byte));
    } catch (const Json::exception&) {
        throw Error("number out of range");
    }
}

std::string Write(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Text(const Json& object, std::string_view key) {
    std::string text;
    Read(object, key, text);
    return text;
}

const Json* Find(const Json& object, std::string_view key) {
    if (!object.is_object()) throw Error("expected an object");
    for (const auto& [name, member] : object.get_ref<const Json::object_t&>()) {
        if (name == key) return member.is_null() ? nullptr : &member;
    }
    return nullptr;
}

void FromJson(const Json& value, bool& out) {
    if (!value.is_boolean()) throw Error("expected true or false");
    out = value.get<bool>();
}

void FromJson(const Json& value, int& out) {
    out = static_cast<int>(WholeNumberUpTo(value, std::numeric_limits<int>::max()));
}

void FromJson(const Json& value, std::int64_t& out) {
    constexpr double kLargestExact = 0x1p53;
    out = static_cast<std::int64_t>(WholeNumberUpTo(value, kLargestExact));
}

void FromJson(const Json& value, float& out) {
    out = static_cast<float>(NumberUpTo(value, std::numeric_limits<float>::max()));
}

void FromJson(const Json& value, double& out) {
    out = NumberUpTo(value, std::numeric_limits<double>::max());
}

void FromJson(const Json& value, std::string& out) {
    if (!value.is_string()) throw Error("expected a text");
    out = value.get_ref<const std::string&>();
}

void FromJson(const Json& value, Seconds& out) {
    out = Seconds(As<double>(value));
}

void FromJson(const Json& value, Vec2& out) {
    if (!value.is_array() || value.size() != 2) throw Error("expected [x, y]");
    out = {As<float>(value[0]), As<float>(value[1])};
}

void FromJson(const Json& value, std::array<Vec2, 2>& out) {
    if (!value.is_array() || value.size() != 4) throw Error("expected four numbers");
    out = {Vec2(As<float>(value[0]), As<float>(value[1])), Vec2(As<float>(value[2]), As<float>(value[3]))};
}

void FromJson(const Json& value, Color& out) {
    const std::optional<Color> color = Color::Parse(As<std::string>(value));
    if (!color) throw Error("expected a colour such as #RRGGBB");
    out = *color;
}

}  // namespace keeneye::json

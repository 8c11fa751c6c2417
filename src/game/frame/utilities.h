#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/frame/entry.h"

// Small helpers that are used all over the game.

namespace keeneye {

class Font;
class Graphic;
class Label;

namespace StringUtil {

/// Allows white space around the number and a sign before it.
int TryToInt(std::string_view s, int fallback = 0);
/// The width of a text on one line, shaped.
int CalculateLength(std::string_view s, Font& font, int size);
int CalculateLength(const Label& label);
bool IsEmail(std::string_view s);
/// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string> Split(std::string_view s, char separator);

}  // namespace StringUtil

namespace TimeSpanUtil {

/// "02:03:04", or "03:04" when the hours are 0. Whole days are not shown.
std::string GetString(Seconds span);
/// "01h02m", with as many hours as there are; `format` may space them out, as "{0:D2}h {1:D2}m". It stops at 0.
std::string GetHoursAndMinutes(int seconds, std::string_view format = "{0:D2}h{1:D2}m");

}  // namespace TimeSpanUtil

namespace DateDimeUtil {

inline UtcTime ConvertFromUnixTimestamp(int timestamp) {
    return UtcTime(Seconds(timestamp));
}
inline int ConvertToUnixTimestamp(UtcTime date) {
    return static_cast<int>(date.time_since_epoch().count());
}

}  // namespace DateDimeUtil

namespace VectorUtils {

constexpr Vec2 SetX(Vec2 vector, float x) {
    return {x, vector.y};
}
constexpr Vec2 SetY(Vec2 vector, float y) {
    return {vector.x, y};
}

}  // namespace VectorUtils

namespace ColorUtil {

void SetAlpha(Graphic& graphic, float alpha);
/// Clear for a text that is not a colour.
inline Color FromHex(std::string_view hex) {
    return Color::Parse(hex).value_or(kClear);
}

}  // namespace ColorUtil

namespace Extensions {

template <class T>
std::vector<T> GetReverse(const std::vector<T>& sequence) {
    return {sequence.rbegin(), sequence.rend()};
}

}  // namespace Extensions

namespace ListExtention {

template <class T>
T GetRandom(const std::vector<T>& list) {
    if (!list.empty()) return list[Random().Range(0, static_cast<int>(list.size()))];
    Entry::Log("Can't find correct random item");
    return {};
}

}  // namespace ListExtention

}  // namespace keeneye

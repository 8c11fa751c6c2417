#pragma once

// Slow to compile: include it from source files only, and json_fwd.h from headers.

#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/color.h"
#include "engine/core/console.h"
#include "engine/core/geometry.h"
#include "engine/core/json_fwd.h"
#include "engine/core/time.h"

/// Checked reading of JSON that comes from outside. A record `T` takes part by having, in its own namespace,
/// `void FromJson(const Json&, T&)`.
namespace keeneye::json {

/// Text that is not JSON, or a value of the wrong type or range. The message never quotes a value.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws `Error`, also for absurdly deep nesting.
Json Parse(std::string_view text);
/// Compact; broken UTF-8 is replaced.
std::string Write(const Json& value);
/// The member `key`; null when it is absent or null. Throws when `object` is not one.
const Json* Find(const Json& object, std::string_view key);

void FromJson(const Json& value, bool& out);
void FromJson(const Json& value, int& out);
void FromJson(const Json& value, std::int64_t& out);
void FromJson(const Json& value, float& out);
void FromJson(const Json& value, double& out);
void FromJson(const Json& value, std::string& out);
void FromJson(const Json& value, Seconds& out);
void FromJson(const Json& value, Vec2& out);
/// Four numbers, such as two corners or a corner and a size.
void FromJson(const Json& value, std::array<Vec2, 2>& out);
void FromJson(const Json& value, Color& out);
template <class T>
void FromJson(const Json& value, std::optional<T>& out);
template <class T>
void FromJson(const Json& value, std::vector<T>& out);
template <class Key, class T>
void FromJson(const Json& value, std::map<Key, T>& out);

template <class T>
    requires std::is_enum_v<T>
void FromJson(const Json& value, T& out) {
    int number = 0;
    FromJson(value, number);
    if (!std::in_range<std::underlying_type_t<T>>(number)) throw Error("number out of range");
    out = static_cast<T>(number);
}

template <class T>
T As(const Json& value) {
    T out{};
    FromJson(value, out);
    return out;
}

template <class T>
void FromJson(const Json& value, std::optional<T>& out) {
    out = value.is_null() ? std::nullopt : std::optional<T>(As<T>(value));
}

template <class T>
void FromJson(const Json& value, std::vector<T>& out) {
    if (!value.is_array()) throw Error("expected a list");
    out.clear();
    for (const Json& element : value) out.push_back(As<T>(element));
}

/// Calls `read`, and puts `place` in front of the message of any `Error` that comes of it.
template <class F>
void Within(std::string_view place, F&& read) {
    try {
        read();
    } catch (const Error& error) {
        throw Error(std::string(place) + ": " + error.what());
    }
}

/// Reads the member `key` into `out`, which keeps its value when the member is absent or null.
template <class T>
void Read(const Json& object, std::string_view key, T& out) {
    if (const Json* member = Find(object, key)) Within(key, [&] { FromJson(*member, out); });
}

/// Reads the member `key` as `Read` does, for what a record can do without: a value that cannot be read costs only
/// itself, `out` keeps its value, and the console says what was left out.
template <class T>
void ReadOrSkip(const Json& object, std::string_view key, T& out) {
    T read = out;
    try {
        Read(object, key, read);
        out = std::move(read);
    } catch (const Error& error) {
        console::Warning(std::string("Left out ") + error.what());
    }
}

/// Reads the list under `key` into `out`, leaving out each element that cannot be read, as `ReadOrSkip` does.
template <class T>
void ReadEachOrSkip(const Json& object, std::string_view key, std::vector<T>& out) {
    const Json* list = Find(object, key);
    if (!list) return;
    if (!list->is_array()) return console::Warning("Left out " + std::string(key) + ": expected a list");
    out.clear();
    for (std::size_t i = 0; i < list->size(); ++i) {
        try {
            out.push_back(As<T>((*list)[i]));
        } catch (const Error& error) {
            console::Warning("Left out " + std::string(key) + "[" + std::to_string(i) + "]: " + error.what());
        }
    }
}

/// The text of the member `key`; empty when it is absent or null.
std::string Text(const Json& object, std::string_view key);

/// Calls `visit(name, value)` for each member.
template <class Visit>
void ForEachMember(const Json& object, Visit visit) {
    if (!object.is_object()) throw Error("expected an object");
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) Within(name, [&] { visit(name, value); });
}

/// The same for the object under `key`, which may be absent or null.
template <class Visit>
void ForEachMember(const Json& object, std::string_view key, Visit visit) {
    if (const Json* member = Find(object, key)) Within(key, [&] { ForEachMember(*member, visit); });
}

/// A member's name as the key of a map: the text itself, or the whole number that it spells.
template <class Key>
Key AsKey(const std::string& name) {
    if constexpr (std::is_integral_v<Key>) {
        Key number{};
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        if (error != std::errc{} || end != name.data() + name.size()) throw Error("expected a number as the key");
        return number;
    } else {
        return name;
    }
}

template <class Key, class T>
void FromJson(const Json& value, std::map<Key, T>& out) {
    out.clear();
    ForEachMember(value, [&](const std::string& name, const Json& member) { out[AsKey<Key>(name)] = As<T>(member); });
}

/// Calls `visit(element)` for each element of the list under `key`, which may be absent or null.
template <class Visit>
void ForEachElement(const Json& object, std::string_view key, Visit visit) {
    const Json* list = Find(object, key);
    if (!list) return;
    Within(key, [&] {
        if (!list->is_array()) throw Error("expected a list");
        for (const Json& element : *list) visit(element);
    });
}

}  // namespace keeneye::json

/*
 * Holds numbers and texts in one map, where a write replaces the key's value even if it was of the
 * other type.
 */
#include "platform/desktop/memory_preferences.h"

namespace keeneye::platform {
namespace {

// Null for a missing key and for another type alike: after `SetString("a", "5")`, `GetInt("a", 7)`
// answers 7, though `HasKey("a")` is true.
template <typename T>
const T* Find(const auto& values, std::string_view key) {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

bool MemoryPreferences::HasKey(std::string_view key) const {
    return _values.contains(key);
}

int MemoryPreferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(_values, key);
    return value ? *value : fallback;
}

std::string MemoryPreferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(_values, key);
    return value ? *value : std::string(fallback);
}

void MemoryPreferences::SetInt(std::string_view key, int value) {
    _values[std::string(key)] = value;
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value) {
    _values[std::string(key)] = std::string(value);
}

void MemoryPreferences::DeleteKey(std::string_view key) {
    // Lookup takes the view as it is; erasing needs a real string.
    _values.erase(std::string(key));
}

}  // namespace keeneye::platform

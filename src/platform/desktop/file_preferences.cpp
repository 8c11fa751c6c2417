#include "platform/desktop/file_preferences.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "platform/desktop/files.h"

namespace keeneye::platform {

FilePreferences::FilePreferences(std::filesystem::path path, Console& console)
    : _path(std::move(path)), _console(console) {
    if (std::error_code error; !std::filesystem::exists(_path, error)) return;
    if (const auto values = Parse(ReadFile(_path).value_or(""))) {
        _values = _saved = *values;
    } else {
        _console.Write(Severity::Warning, "The preferences were damaged and are now in " + SetAside(_path).string());
    }
}

// NOLINTNEXTLINE(bugprone-exception-escape): saving reports its failures, and throws only when memory has run out.
FilePreferences::~FilePreferences() {
    Save();
}

void FilePreferences::Save() {
    if (_values == _saved) return;
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : _values) std::visit([&](const auto& plain) { json[key] = plain; }, value);

    const std::string text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (const std::error_code error = ReplaceFile(_path, text)) {
        _console.Write(Severity::Error, "Cannot save " + _path.string() + ": " + error.message());
    } else {
        _saved = _values;
    }
}

std::optional<FilePreferences::Values> FilePreferences::Parse(std::string_view file) {
    const auto json = nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value.get<double>() >= INT_MIN && value.get<double>() <= INT_MAX) {
            values[key] = value.get<int>();
        } else {
            return std::nullopt;
        }
    }
    return values;
}

}  // namespace keeneye::platform

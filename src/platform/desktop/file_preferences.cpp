#include "platform/desktop/file_preferences.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "platform/desktop/files.h"

namespace keeneye::platform {

namespace {

/// Takes the strings and the numbers that fit an int at the top level of an object, and passes over anything else.
/// It stops at the first fault of the text, keeping what came before.
class TopLevelValues final : public nlohmann::json_sax<nlohmann::json> {
public:
    std::map<std::string, std::variant<int, std::string>, std::less<>> values;
    bool isWhole = true;

    bool null() override { return Skip(); }
    bool boolean(bool) override { return Skip(); }
    bool number_integer(number_integer_t value) override { return Number(value); }
    bool number_unsigned(number_unsigned_t value) override {
        return value <= INT_MAX ? Number(static_cast<std::int64_t>(value)) : Skip();
    }
    bool number_float(number_float_t, const string_t&) override { return Skip(); }
    bool string(string_t& value) override {
        if (_depth != 1) return Skip();
        values[_key] = value;
        return true;
    }
    bool binary(binary_t&) override { return Skip(); }
    bool start_object(std::size_t) override { return Open(true); }
    bool key(string_t& key) override {
        if (_depth == 1) _key = key;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        isWhole = false;
        return false;
    }

private:
    bool Number(std::int64_t value) {
        if (_depth != 1 || value < INT_MIN || value > INT_MAX) return Skip();
        values[_key] = static_cast<int>(value);
        return true;
    }
    /// A value that is not one of ours. Only an object is read at all.
    bool Skip() {
        isWhole = false;
        return _depth > 0;
    }
    bool Open(bool isObject) {
        if (_depth++ == 0) {
            isWhole = isObject;
            return isObject;
        }
        if (_depth == 2) isWhole = false;
        return true;
    }
    bool Close() {
        --_depth;
        return true;
    }

    std::string _key;
    int _depth = 0;
};

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path path, Console& console)
    : _path(std::move(path)), _console(console) {
    if (std::error_code error; !std::filesystem::exists(_path, error)) return;
    const std::optional<std::string> file = ReadFile(_path);
    Parsed parsed = Parse(file.value_or(""));
    _values = std::move(parsed.values);
    if (file && parsed.isWhole) {
        _saved = _values;
        return;
    }
    _console.Write(Severity::Warning, "The preferences were damaged and are now in " + SetAside(_path).string() + "; " +
                                          std::to_string(_values.size()) + " of them could be read");
    // Written anew at once, for the file is gone now.
    Save();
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

FilePreferences::Parsed FilePreferences::Parse(std::string_view file) {
    TopLevelValues reader;
    const bool isRead = nlohmann::json::sax_parse(file.begin(), file.end(), &reader);
    return {std::move(reader.values), isRead && reader.isWhole};
}

}  // namespace keeneye::platform

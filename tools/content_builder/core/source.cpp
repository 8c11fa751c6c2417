/*
 * Reads files below a root folder and wraps parsed JSON in values that remember their file and
 * path. A child shares ownership of the whole document and lengthens its parent's path, so an
 * accessor that meets a wrong type or a missing key can name the exact place. The accessors for
 * optional members rest on the strict ones, and failures end in the exception that the free Fail
 * throws.
 */
#include "content_builder/core/source.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "content_builder/core/error.h"

namespace keeneye::builder {

namespace fs = std::filesystem;

Source::Source(std::shared_ptr<const Json> value, std::string file, std::string path)
    : _value(std::move(value)), _file(std::move(file)), _path(std::move(path)) {}

// The stack holds a set of keys for each object still open, so the same key may stand in an object
// and again in one nested in it. The parser calls back at a key before it reads the value.
Source Source::Parse(std::string file, std::string_view text) {
    std::vector<std::set<std::string>> openObjects;
    const auto refuseRepeats = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == Json::parse_event_t::object_end) openObjects.pop_back();
        if (event == Json::parse_event_t::key && !openObjects.back().insert(parsed.get<std::string>()).second) {
            builder::Fail("{}: the key {} stands twice", file, parsed.dump());
        }
        return true;
    };
    try {
        return {std::make_shared<const Json>(Json::parse(text, refuseRepeats)), file, ""};
    } catch (const Json::exception& error) {
        // The first word is the bracketed error name. Without a blank, `find` gives npos, which
        // plus 1 is 0, and the whole message stays.
        const std::string_view message = error.what();
        builder::Fail("{}: {}", file, message.substr(message.find(' ') + 1));  // Drops the library's error number.
    }
}

bool Source::Has(const std::string& key) const {
    Expect(_value->is_object(), "an object");
    return _value->contains(key);
}

Source Source::operator[](const std::string& key) const {
    if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
    // Points at the member but owns the document, so the child stays valid after its parent is
    // gone. Below `scenes` the key `size` gets the path `scenes.size`; at the root it is just
    // `size`.
    return {{_value, &_value->at(key)}, _file, _path.empty() ? key : _path + "." + key};
}

Source Source::operator[](size_t index) const {
    Expect(_value->is_array(), "a list");
    if (index >= _value->size()) Fail(fmt::format("expected at least {} items", index + 1));
    return {{_value, &_value->at(index)}, _file, fmt::format("{}[{}]", _path, index)};
}

std::vector<Source> Source::Items() const {
    Expect(_value->is_array(), "a list");
    std::vector<Source> items;
    for (size_t index = 0; index < _value->size(); ++index) items.push_back((*this)[index]);
    return items;
}

std::vector<std::pair<std::string, Source>> Source::Members() const {
    Expect(_value->is_object(), "an object");
    std::vector<std::pair<std::string, Source>> members;
    for (const auto& member : _value->items()) members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

// A missing key gives an empty list, but a null or another type under that key still fails.
std::vector<Source> Source::Items(const std::string& key) const {
    return Has(key) ? (*this)[key].Items() : std::vector<Source>{};
}

std::string Source::Text() const {
    Expect(_value->is_string(), "a text");
    return _value->get<std::string>();
}

double Source::Number() const {
    Expect(_value->is_number(), "a number");
    return _value->get<double>();
}

// A number written as 2.0 is refused, since the parser stores it as floating point.
int Source::Integer() const {
    Expect(_value->is_number_integer(), "a whole number");
    return _value->get<int>();
}

bool Source::Flag() const {
    Expect(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

std::vector<double> Source::Numbers(size_t count) const {
    Expect(_value->is_array() && _value->size() == count, fmt::format("a list of {} numbers", count));
    std::vector<double> numbers;
    for (const Source& item : Items()) numbers.push_back(item.Number());
    return numbers;
}

std::string Source::Text(const std::string& key, const std::string& fallback) const {
    return Has(key) ? (*this)[key].Text() : fallback;
}

double Source::Number(const std::string& key, double fallback) const {
    return Has(key) ? (*this)[key].Number() : fallback;
}

int Source::Integer(const std::string& key, int fallback) const {
    return Has(key) ? (*this)[key].Integer() : fallback;
}

bool Source::Flag(const std::string& key, bool fallback) const {
    return Has(key) ? (*this)[key].Flag() : fallback;
}

// Stops at the first key that is not in the list, and the message names that key's own path.
void Source::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Members()) {
        if (std::ranges::find(keys, key) == keys.end()) value.Fail("unknown key");
    }
}

std::string Source::Dump() const {
    return _value->dump();
}

std::string Source::Place() const {
    return _path.empty() ? _file : _file + ": " + _path;
}

void Source::Fail(std::string_view message) const {
    builder::Fail("{}: {}", Place(), message);
}

void Source::Expect(bool holds, std::string_view what) const {
    if (!holds) Fail(fmt::format("expected {}", what));
}

std::vector<std::string> SourceFolder::List(const std::string& folder, std::string_view extension) const {
    std::vector<std::string> paths;
    if (!Has(folder)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(_root / folder)) {
        std::string path = entry.path().lexically_relative(_root).generic_string();
        if (entry.is_regular_file() && path.ends_with(extension)) paths.push_back(std::move(path));
    }
    // Directory iteration has no fixed order; sorting makes the result the same from run to run.
    std::ranges::sort(paths);
    return paths;
}

bool SourceFolder::Has(const std::string& path) const {
    return fs::exists(_root / path);
}

std::string SourceFolder::Read(const std::string& path) const {
    return ReadFile(_root / path);
}

Source SourceFolder::ReadJson(const std::string& path) const {
    return Source::Parse(Place(path), Read(path));
}

std::string SourceFolder::Place(const std::string& path) const {
    return (_root / path).string();
}

std::string ReadFile(const fs::path& path) {
    std::error_code error;
    // The size is taken first so that a single read can fill the string. A file that has become
    // shorter meanwhile fails below, and an empty one gives an empty string.
    const auto size = fs::file_size(path, error);
    if (error) Fail("{}: {}", path.string(), error.message());
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) Fail("{}: cannot be read", path.string());
    return bytes;
}

// Drops the last extension alone: `effects/a.b.json` gives `a.b`.
std::string Stem(const std::string& path) {
    return fs::path(path).stem().string();
}

}  // namespace keeneye::builder

/*
 * Makes a changed copy of a fuzzing input. `Mutate` picks one line and adds a line from a seed,
 * removes the line, or changes one value in its JSON body; if the body is not JSON, it changes raw
 * bytes of the whole input instead. The choices draw on one generator that is seeded anew for each
 * call, so the same input and dice give the same result.
 */
#include "fuzz/targets/mutator.h"

#include "engine/core/json.h"
#include "fuzz/targets/harness.h"

namespace keeneye::fuzz {
namespace {

/// The edges of the types that numbers are read into, and of the ranges that they usually have.
constexpr const char* kNumbers[] = {
    "0",     "1",       "-1",         "2",           "3",           "7",          "100",
    "86400", "1000000", "2147483647", "-2147483647", "-2147483648", "4294967296", "9007199254740992",
    "0.5",   "-0.5",    "1e-9",       "1e-38",       "1e-45",       "1e-320",     "1e19",
    "3e38",  "-3e38",   "1e308",      "-1e308"};
constexpr const char* kOtherValues[] = {"null", "true", "false", "\"\"", "[]", "{}", "[[]]", "[{}]", "[0,0]"};

constexpr std::size_t kLongestPiece = 16;

// Lists a value before what it contains, root included. The pointers lead into the tree itself, so
// they hold only until a container in it is changed or replaced.
void Collect(Json& value, std::vector<Json*>& all) {
    all.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& inner : value) Collect(inner, all);
}

/// Gives every member that has the name of `model` its value. Of a list's records, often only one is looked at.
void SpreadToNamesakes(const Json& model, const std::vector<Json*>& all) {
    // The name is found by the member's address, not by an equal value; the root or an element of
    // a list has none, and nothing spreads. If the first `stars` in `[{"stars":7},{"stars":2}]`
    // has just become 7, the second does too. Swapping number for number leaves the pointers in
    // `all` valid.
    for (const Json* parent : all) {
        if (!parent->is_object()) continue;
        for (const auto& [name, member] : parent->get_ref<const Json::object_t&>()) {
            if (&member != &model) continue;
            for (Json* other : all) {
                if (other->contains(name) && (*other)[name].is_number()) (*other)[name] = Json(model);
            }
            return;
        }
    }
}

}  // namespace

Mutator::Mutator(std::vector<std::string> seeds, std::vector<std::string> words)
    : _seeds(std::move(seeds)), _words(std::move(words)) {}

std::string Mutator::Mutate(std::string_view input, std::uint32_t dice) {
    _random.seed(dice);
    std::vector<Line> lines = ReadLines(input);
    const auto line = lines.begin() + static_cast<std::ptrdiff_t>(Below(lines.size()));
    // Of 16 ways, one inserts, one erases, and the other 14 try the JSON.
    const std::size_t way = Below(16);
    if (way == 0) {
        std::vector<Line> others = ReadLines(OneOf(_seeds));
        // Adding 0 or 1 puts the new line before or after the chosen one.
        lines.insert(line + static_cast<std::ptrdiff_t>(Below(2)), OneOf(others));
    } else if (way == 1) {
        lines.erase(line);
    } else if (!ChangeJson(line->Body)) {
        std::string bytes(input);
        ChangeBytes(bytes);
        return bytes;
    }
    return WriteLines(lines);
}

void Mutator::ChangeBytes(std::string& bytes) {
    // `at` may equal the size, which appends; lengths that reach past the end are cut short by
    // `std::string`. With `abcd`, `at` 1 and `length` 2, case 3 gives `abcbcd`. The default takes
    // two of the six rolls and overwrites a single byte.
    const std::size_t at = Below(bytes.size() + 1), length = 1 + Below(kLongestPiece);
    const std::string& word = OneOf(_words);
    switch (Below(6)) {
        case 0: bytes.insert(at, word); break;
        case 1: bytes.replace(at, word.size(), word); break;
        case 2: bytes.erase(at, length); break;
        case 3: bytes.insert(at, bytes.substr(at, length)); break;
        default: bytes.replace(at, 1, 1, static_cast<char>(_random())); break;
    }
}

bool Mutator::ChangeJson(std::string& text) {
    try {
        Json root = json::Parse(text);
        std::vector<Json*> all;
        Collect(root, all);
        Json& value = *OneOf(all);
        if (value.is_string() && Below(2) == 0) {
            // The copy is made first, because the value picked may be this one or a container
            // around it.
            value = Json(*OneOf(all));  // Most texts are names, and one that is in use goes further than a new one.
        } else if (value.is_number() && Below(3) == 0) {
            value = json::Parse(OneOf(kNumbers));
            SpreadToNamesakes(value, all);
        } else {
            ChangeValue(value);
        }
        // Assigned last, so a `json::Error` before this leaves `text` as it was for the caller's
        // fallback.
        text = json::Write(root);
        return true;
    } catch (const json::Error&) {
        return false;
    }
}

void Mutator::ChangeValue(Json& value) {
    // One time in eight the type may change as well; a null has nothing to vary, so it is always
    // replaced.
    if (Below(8) == 0 || value.is_null()) {
        value = AnyValue();
    } else if (value.is_number()) {
        value = json::Parse(OneOf(kNumbers));
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_string()) {
        // Two separate rolls: a text may become a word, have its bytes changed, both, or stay as
        // it is.
        if (Below(2) == 0) value = OneOf(_words);
        if (Below(2) == 0) ChangeBytes(value.get_ref<std::string&>());
    } else if (!value.empty() && Below(2) == 0) {
        value.erase(std::next(value.begin(), static_cast<std::ptrdiff_t>(Below(value.size()))));
    } else if (value.is_array()) {
        // Repeats an element the list already has, so that the new one has a shape the reader
        // knows.
        value.push_back(value.empty() ? AnyValue() : Json(value[Below(value.size())]));
    } else {
        const std::string& key = OneOf(_words);
        // Adds a member, or overwrites the one that already has this key.
        value[key] = AnyValue();
    }
}

Json Mutator::AnyValue() {
    return json::Parse(Below(2) == 0 ? OneOf(kNumbers) : OneOf(kOtherValues));
}

}  // namespace keeneye::fuzz

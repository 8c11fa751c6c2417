/*
 * Turns note and chord names into MIDI keys. TakePitch reads the letter and accidental for both
 * kinds of name; ParseKey then expects an octave digit, while Chord looks up the remainder as a
 * quality. A chord has no octave of its own: FirstFrom places it from the lowest key that the
 * caller gives.
 */
#include "content_builder/sound/harmony.h"

#include <cctype>
#include <map>
#include <optional>

#include "content_builder/core/error.h"

namespace keeneye::builder {
namespace {

constexpr int kOctave = 12;

/// Takes a letter and its accidental off the front of `text`, and gives their semitones above C.
std::optional<int> TakePitch(std::string_view& text) {
    // A letter's position is its semitone: "c" is 0, "e" 4, "f" 5 and "b" 11.
    constexpr std::string_view kLetters = "c d ef g a b";
    const size_t natural = text.empty() ? text.npos : kLetters.find(char(std::tolower(text.front())));
    if (natural == text.npos) return std::nullopt;
    text.remove_prefix(1);
    // Only a "b" after the letter is a flat, so "bb" gives 11 - 1 = 10.
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return int(natural) + accidental;
}

// The second remainder handles pitches below `lowest`, where % gives a negative result: for 48 and
// 4, -44 % 12 is -8, which becomes 4, so the key is 52.
int FirstFrom(int lowest, int pitch) {
    return lowest + ((pitch - lowest) % kOctave + kOctave) % kOctave;
}

}  // namespace

int ParseKey(const std::string& name) {
    std::string_view rest = name;
    const auto pitch = TakePitch(rest);
    if (!pitch || rest.size() != 1 || rest[0] < '0' || rest[0] > '8') Fail("\"{}\" is not a note", name);
    // MIDI counts octave 0 from key 12, hence the added one: "c4" is 0 + 5 * 12 = 60.
    return *pitch + (rest[0] - '0' + 1) * kOctave;
}

Chord::Chord(const std::string& name) {
    static const std::map<std::string_view, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},      {"6", {0, 4, 7, 9}},
        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"m6", {0, 3, 7, 9}},
    };
    std::string_view quality = name;
    const auto root = TakePitch(quality);
    if (!root || !kQualities.contains(quality)) Fail("\"{}\" is not a chord", name);
    _root = *root;
    _intervals = kQualities.at(quality);
}

// The keys follow the order of the intervals, not of pitch: C from 52 gives 60, 52, 55.
std::vector<int> Chord::Voicing(int lowest) const {
    std::vector<int> keys;
    for (int interval : _intervals) keys.push_back(FirstFrom(lowest, _root + interval));
    return keys;
}

int Chord::Degree(const std::string& degree, int lowest) const {
    // A chord of three notes has no seventh, so "7" falls back to the octave.
    const int third = _intervals[1], fifth = _intervals[2], seventh = _intervals.size() > 3 ? _intervals[3] : kOctave;
    const std::map<std::string, int> steps = {
        {"5,", fifth - kOctave},
        {"1", 0},
        {"3", third},
        {"5", fifth},
        {"7", seventh},
        {"8", kOctave},
        {"10", third + kOctave},
        {"12", fifth + kOctave},
    };
    if (!steps.contains(degree)) Fail("\"{}\" is not a note of a chord", degree);
    return FirstFrom(lowest, _root) + steps.at(degree);
}

}  // namespace keeneye::builder

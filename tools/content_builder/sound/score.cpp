/*
 * Parses the text notation of tunes and effects into notes with times in seconds. ReadLines joins
 * continued lines, and ParseScores starts a ScoreReader at each heading and gives it the lines
 * that follow. ReadPart goes through a part's bars, ReadBar times the words, and AddNotes and Keys
 * turn them into notes. The order of lines matters: a part uses the chords read so far, so a
 * tune's chords must all come before its parts.
 */
#include "content_builder/sound/score.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <sstream>

#include "content_builder/core/error.h"
#include "content_builder/sound/harmony.h"

namespace keeneye::builder {
namespace {

// Tells a kit from an instrument: Keys tests for it to decide whether words are drum names.
constexpr int kDrumBank = 128;
constexpr int kOnBeatVelocity = 92;
constexpr int kOffBeatVelocity = 80;
constexpr int kSoftVelocity = 60;
constexpr double kSidePan = 0.35;

using Words = std::vector<std::string>;

// Runs of separators leave no empty words, so "c4++e4" gives the same two words as "c4+e4".
Words Split(std::string text, char separator = ' ') {
    std::ranges::replace(text, separator, ' ');
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Bars without words are dropped, so "| a b | c |" gives two bars despite its outer strokes. A
// silent bar has to be written with ".".
std::vector<Words> SplitBars(const std::string& text) {
    std::vector<Words> bars;
    std::istringstream stream(text);
    for (std::string bar; std::getline(stream, bar, '|');) {
        if (Words words = Split(bar); !words.empty()) bars.push_back(std::move(words));
    }
    if (bars.empty()) Fail("nothing follows the colon");
    return bars;
}

double ParseNumber(const Words& words, size_t index) {
    if (index >= words.size()) Fail("\"{}\" needs a number", words.back());
    const std::string& word = words[index];
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be a number: "12x" fails instead of passing as 12.
    if (error != std::errc() || end != word.data() + word.size()) Fail("\"{}\" is not a number", word);
    return number;
}

/// A line of a score, joined with the lines that continue it.
struct Line {
    std::string Text;
    // File and number of the first of the joined lines, for messages.
    std::string Place;
};

std::vector<Line> ReadLines(const std::string& file, const std::string& text) {
    std::vector<Line> lines;
    std::istringstream stream(text);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        const size_t first = line.find_first_not_of(' ');
        if (first == line.npos || line[first] == '#') continue;
        if (line[first] == '|' && !lines.empty()) {
            // The stroke that starts the continued line also separates its first bar from the text
            // before, so nothing is needed between them.
            lines.back().Text += line;
        } else {
            lines.push_back({line.substr(first), fmt::format("{}:{}", file, number)});
        }
    }
    return lines;
}

/// Reads the lines of one score, from its heading on.
class ScoreReader {
public:
    ScoreReader(const std::string& heading, const Source& instruments) : _instruments(instruments) {
        const size_t close = heading.find(']');
        if (close == heading.npos) Fail("the '[' is never closed");
        Result.Id = heading.substr(1, close - 1);
        // Text collects the heading and each line read, but no comments or blank lines, which
        // ReadLines has already skipped. Editing those leaves it unchanged.
        Result.Text = heading;
        ReadSettings(Split(heading.substr(close + 1)));
    }

    void Read(const Line& line) {
        Result.Text += '\n' + line.Text;
        const size_t colon = line.Text.find(':');
        if (colon == 0 || colon == line.Text.npos) Fail("expected \"instrument level: notes\"");
        const Words head = Split(line.Text.substr(0, colon));
        const std::vector<Words> bars = SplitBars(line.Text.substr(colon + 1));
        if (head.front() == "chords") {
            // Builds a Chord from each word, so an unknown name fails here. Further "chords" lines
            // add bars to the same list.
            for (const Words& bar : bars) _chords.emplace_back(bar.begin(), bar.end());
        } else {
            ReadPart(head, bars, line.Place);
        }
    }

    Score Result;

private:
    // Settings that take a value read it with ++at, which also keeps the loop from treating the
    // value as a name.
    void ReadSettings(const Words& words) {
        for (size_t at = 0; at < words.size(); ++at) {
            const std::string& name = words[at];
            if (name == "built-in")
                Result.IsBuiltIn = true;
            else if (name == "tempo")
                _beatLength = 60 / ParseNumber(words, ++at);
            else if (name == "step")
                _beatLength = ParseNumber(words, ++at);
            else if (name == "beats")
                _beatsPerBar = int(ParseNumber(words, ++at));
            else if (name == "swing")
                _swing = ParseNumber(words, ++at);
            else if (name == "level")
                Result.Level = ParseNumber(words, ++at);
            else if (name == "tail")
                Result.Tail = ParseNumber(words, ++at);
            else
                Fail("\"{}\" is not a setting", name);
        }
        // The word "tempo" alone makes a score a tune, so a loop cannot be timed with "step".
        Result.IsTune = std::ranges::count(words, "tempo") > 0;
        // A missing tempo leaves 0 and a tempo of 0 gives infinity; isnormal rejects both, and NaN
        // as well.
        if (!std::isnormal(_beatLength) || _beatLength < 0 || _beatsPerBar < 1) Fail("expected a tempo or a step");
    }

    // The head holds the instrument, its level, and then, in any order, a side and the lowest key
    // for chords.
    void ReadPart(const Words& head, const std::vector<Words>& bars, const std::string& place) {
        Part part{.Place = place, .Level = ParseNumber(head, 1)};
        const bool isKit = _instruments["kits"].Has(head[0]);
        if (!isKit && !_instruments["instruments"].Has(head[0])) Fail("\"{}\" is not an instrument", head[0]);
        part.Bank = isKit ? kDrumBank : 0;
        part.Program = _instruments[isKit ? "kits" : "instruments"][head[0]].Integer();
        // Otherwise a part without a lowest note would take over that of the part before.
        _lowest.reset();
        for (size_t at = 2; at < head.size(); ++at) {
            if (head[at] == "left")
                part.Pan = -kSidePan;
            else if (head[at] == "right")
                part.Pan = kSidePan;
            else
                _lowest = ParseKey(head[at]);
        }

        // A tune is as long as its chords, and a shorter part repeats: two bars over eight play
        // four times, while three fail. An effect plays its own bars once.
        const size_t barCount = Result.IsTune ? _chords.size() : bars.size();
        // SplitBars never returns an empty list, so only a tune without chords gets here.
        if (barCount == 0) Fail("a tune starts with its chords");
        if (barCount % bars.size() != 0) Fail("{} bars do not fill the tune's {}", bars.size(), barCount);
        double beat = 0;
        // A "-" at the start of a part must not lengthen anything. Between bars the count is kept,
        // so a note can be held over the bar line.
        _sounding = 0;
        for (size_t bar = 0; bar < barCount; ++bar) beat = ReadBar(part, bars[bar % bars.size()], bar, beat);
        Result.Length = std::max(Result.Length, Seconds(beat));
        Result.Parts.push_back(std::move(part));
    }

    /// Returns the beat on which the bar ends. A tune's words share their bar evenly; an effect's take a beat each.
    double ReadBar(Part& part, const Words& words, size_t bar, double firstBeat) {
        const int count = int(words.size()), beats = Result.IsTune ? _beatsPerBar : count;
        // Steps must divide beats or beats must divide steps: with four beats, two or eight words
        // fit but three do not.
        if (count % beats != 0 && beats % count != 0) Fail("bar {} has {} steps for {} beats", bar + 1, count, beats);
        for (int step = 0; step < count; ++step) {
            const double start = Seconds(firstBeat + double(step) * beats / count);
            // The difference of two swung times, so each step ends where the next starts even when
            // their lengths differ.
            const double length = Seconds(firstBeat + double(step + 1) * beats / count) - start;
            if (words[step] == "-") {
                // Lengthens all notes of the last step that was not a "-", such as the three of a
                // chord. The count stays, so several "-" in a row add up; after a "." it is 0, and
                // the rest goes on.
                for (size_t held = 1; held <= _sounding; ++held) part.Notes[part.Notes.size() - held].Length += length;
                continue;
            }
            // The chords of a bar share its steps evenly: with two chords and four steps, steps 0
            // and 1 take the first, 2 and 3 the second. Bars without chords get null, which Keys
            // checks.
            const Chord* chord = bar < _chords.size() ? &_chords[bar][step * _chords[bar].size() / count] : nullptr;
            const size_t before = part.Notes.size();
            // With eight steps for four beats, step 2 gives 8 % 8 = 0 and is on the beat; step 1
            // gives 4 and is not.
            const int velocity = step * beats % count == 0 ? kOnBeatVelocity : kOffBeatVelocity;
            for (const std::string& word : Split(words[step], '+')) {
                if (word != ".") AddNotes(part, word, {start, length, 0, velocity}, chord);
            }
            _sounding = part.Notes.size() - before;
        }
        return firstBeat + beats;
    }

    // Takes the note by value, so a "?" or a glide affects this word alone and not the others
    // joined to it by "+".
    void AddNotes(Part& part, std::string word, Note note, const Chord* chord) const {
        // The "?" ends the whole word, so it has to go before the glide's target is parsed, as in
        // "c4>g4?".
        if (word.ends_with('?')) {
            word.pop_back();
            note.Velocity = kSoftVelocity;
        }
        if (const size_t arrow = word.find('>'); arrow != word.npos) {
            // "c4>g4" starts at 60 and slides by 7. Both ends go through ParseKey, so a chord
            // degree or "x" cannot glide.
            note.Glide = ParseKey(word.substr(arrow + 1)) - ParseKey(word.substr(0, arrow));
            word.resize(arrow);
        }
        for (int key : Keys(word, part, chord)) {
            note.Key = key;
            part.Notes.push_back(note);
        }
    }

    std::vector<int> Keys(const std::string& word, const Part& part, const Chord* chord) const {
        if (part.Bank == kDrumBank) {
            if (!_instruments["drums"].Has(word)) Fail("\"{}\" is not a drum", word);
            return {_instruments["drums"][word].Integer()};
        }
        // Note names start with a letter, so a leading digit marks a degree of the chord, and "x"
        // stands for all its notes.
        if (word != "x" && !std::isdigit(word[0])) return {ParseKey(word)};
        if (!chord || !_lowest) Fail("\"{}\" needs chords, and the part's lowest note before the colon", word);
        return word == "x" ? chord->Voicing(*_lowest) : std::vector{chord->Degree(word, *_lowest)};
    }

    /// Swing stretches the first half of every beat to that share of it.
    double Seconds(double beat) const {
        const double whole = std::floor(beat), rest = beat - whole;
        // With a swing of 0.6, beat 2.5 moves to 2.6. Both halves meet at that point, so time
        // never runs backwards while the swing lies between 0 and 1, and 0.5 changes nothing.
        const double swung = rest < 0.5 ? 2 * rest * _swing : 1 - 2 * (1 - rest) * (1 - _swing);
        return (whole + swung) * _beatLength;
    }

    Source _instruments;
    double _beatLength = 0;
    int _beatsPerBar = 4;
    double _swing = 0.5;
    std::vector<std::vector<Chord>> _chords;

    // Of the part being read: where its chords are placed, and how many of its last notes a "-" holds.
    std::optional<int> _lowest;
    size_t _sounding = 0;
};

}  // namespace

std::vector<Score> ParseScores(const std::string& file, const std::string& text, const Source& instruments) {
    std::vector<ScoreReader> readers;
    for (const Line& line : ReadLines(file, text)) {
        try {
            if (line.Text.starts_with('['))
                readers.emplace_back(line.Text, instruments);
            else if (readers.empty())
                Fail("expected \"[id]\"");
            else
                readers.back().Read(line);
        } catch (const std::runtime_error& error) {
            // Adds the place to messages from the parsers below, which do not know the line.
            Fail("{}: {}", line.Place, error.what());
        }
    }
    std::vector<Score> scores;
    for (ScoreReader& reader : readers) {
        // Checked only now, because a score ends where the next heading or the end of the file
        // comes.
        if (reader.Result.Parts.empty()) Fail("{}: \"{}\" has no notes", file, reader.Result.Id);
        scores.push_back(std::move(reader.Result));
    }
    return scores;
}

}  // namespace keeneye::builder

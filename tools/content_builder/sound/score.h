#pragma once

#include <string>
#include <vector>

#include "content_builder/core/source.h"

namespace keeneye::builder {

struct Note {
    /// Seconds.
    double Start = 0, Length = 0;
    /// MIDI numbers.
    int Key = 0, Velocity = 0;
    /// Semitones that the pitch slides by while the note lasts.
    int Glide = 0;
};

/// What one instrument plays.
struct Part {
    std::string Place;
    /// General MIDI numbers.
    int Bank = 0, Program = 0;
    /// Decibels, against the score's other parts.
    double Level = 0;
    /// From -1 (left) to 1.
    double Pan = 0;
    std::vector<Note> Notes;
};

/// A tune or an effect, with every note placed in time.
struct Score {
    std::string Id;
    /// The lines it was read from.
    std::string Text;
    /// A tune is a loop for the music source; anything else is an effect.
    bool IsTune = false;
    bool IsBuiltIn = false;
    /// Decibels, against other scores of its kind.
    double Level = 0;
    /// Seconds, up to the end of the last bar.
    double Length = 0;
    /// Seconds that an effect may ring on after that.
    double Tail = 0.5;
    std::vector<Part> Parts;
};

/// Reads a file of sound/, in the notation that the content's README describes.
std::vector<Score> ParseScores(const std::string& file, const std::string& text, const Source& instruments);

}  // namespace keeneye::builder

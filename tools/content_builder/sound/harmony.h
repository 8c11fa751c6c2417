#pragma once

#include <string>
#include <vector>

namespace keeneye::builder {

/// The MIDI key of a name such as "c4" (60), "f#5" or "bb3".
int ParseKey(const std::string& name);

/// A chord such as "C", "F#m7" or "Bbmaj7", from which accompaniments take their notes.
class Chord {
public:
    explicit Chord(const std::string& name);

    /// All its notes within the octave from `lowest` up, so that successive chords move by small steps.
    std::vector<int> Voicing(int lowest) const;
    /// The note "1", "3", "5", "7", "8", "10" or "12" above the first root from `lowest` up; "5," is the fifth below.
    int Degree(const std::string& degree, int lowest) const;

private:
    int _root = 0;
    /// Semitones above the root.
    std::vector<int> _intervals;
};

}  // namespace keeneye::builder

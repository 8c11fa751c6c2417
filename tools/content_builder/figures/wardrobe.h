#pragma once

#include <string>
#include <vector>

#include "content_builder/core/source.h"

namespace keeneye::builder {

/// A feature, a hair style or a garment, in its colours.
struct Piece {
    std::string Name;
    std::string Colour, Trim;
    /// A pattern in the trim's colour; may be empty.
    std::string Print;
};

/// The drawings that the girls are put together from. The piece "blazer" is the elements "blazer.torso",
/// "blazer.arm" and so on: one for each layer of the figure that it covers.
class Wardrobe {
public:
    explicit Wardrobe(const SourceFolder& sources);

    /// Reads "jeans denim, sweater red white stripes": each piece with its colour, trim and print.
    std::vector<Piece> Pick(const Source& list) const;

    /// The SVG elements of the pieces that cover the layer, the first one lowest. Empty when none does.
    std::string Layer(const std::vector<Piece>& pieces, const std::string& layer) const;

    /// What those elements refer to.
    const std::string& Definitions() const { return _definitions; }
    /// Everything that the drawings depend on, for a job's inputs.
    std::string Dump() const { return _definitions + _colours.Dump(); }

private:
    bool Defines(const std::string& idStart) const;

    Source _colours;
    std::string _definitions;
};

}  // namespace keeneye::builder

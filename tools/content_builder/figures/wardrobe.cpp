/*
 * Puts figures together as SVG text from a shared set of part drawings and a table of colours. The
 * constructor loads both, Pick turns a written list into checked pieces, and Layer turns those
 * pieces into elements that refer to the drawings by id. The result of Layer therefore needs
 * Definitions() in the same document. Unknown names fail in Pick, whereas a piece without a
 * drawing for some layer is simply left out of it.
 */
#include "content_builder/figures/wardrobe.h"

#include <sstream>

#include <fmt/core.h>

#include "content_builder/figures/cutout.h"

namespace keeneye::builder {
namespace {

constexpr int kPrintTile = 24;

/// The darker, slightly warmer tone of outlines and folds.
std::string OutlineOf(const std::string& colour) {
    // Relies on the #RRGGBB form that the constructor enforces. "#FF8040" becomes "#BC512B": 255 *
    // 74 / 100 is 188, 128 * 64 / 100 is 81, and 64 * 68 / 100 is 43.
    const auto channel = [&](size_t at, int percent) {
        return std::stoi(colour.substr(at, 2), nullptr, 16) * percent / 100;
    };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(1, 74), channel(3, 64), channel(5, 68));
}

}  // namespace

Wardrobe::Wardrobe(const SourceFolder& sources) : _colours(sources.ReadJson("girls/colours.json")) {
    for (const auto& [name, colour] : _colours.Members()) {
        const std::string text = colour.Text();
        // The last character that is not a hex digit must be the first one, so six digits follow
        // it. Lower case is refused.
        if (text.size() != 7 || text.find_last_not_of("0123456789ABCDEF") != 0 || text[0] != '#')
            colour.Fail("expected #RRGGBB");
    }
    for (const std::string& path : sources.List("girls/parts", ".svg")) _definitions += InnerSvg(sources.Read(path));
}

std::vector<Piece> Wardrobe::Pick(const Source& list) const {
    const auto colourOf = [&](const std::string& name) {
        if (!_colours.Has(name)) list.Fail(fmt::format("there is no colour \"{}\"", name));
        return _colours[name].Text();
    };
    std::vector<Piece> pieces;
    // An empty list gives no pieces. The words have fixed places, so a print can be given only
    // after a trim.
    std::istringstream entries(list.Text());
    for (std::string entry; std::getline(entries, entry, ',');) {
        std::string name, colour, trim, print;
        std::istringstream(entry) >> name >> colour >> trim >> print;
        // The dot ends the name, so "shirt" does not match "shirtdress.torso". A print has no
        // layers and is matched up to its closing quote.
        if (!Defines(name + ".")) list.Fail(fmt::format("there is no piece \"{}\"", name));
        if (!print.empty() && !Defines("print." + print + "\""))
            list.Fail(fmt::format("there is no print \"{}\"", print));
        pieces.push_back({name, colourOf(colour), colourOf(trim.empty() ? colour : trim), print});
    }
    return pieces;
}

std::string Wardrobe::Layer(const std::vector<Piece>& pieces, const std::string& layer) const {
    std::string elements;
    for (const Piece& piece : pieces) {
        if (!Defines(fmt::format("{}.{}\"", piece.Name, layer))) continue;
        std::string fill = piece.Colour;
        if (!piece.Print.empty()) {
            // A print replaces the plain fill by a pattern, whose ground is a rectangle reaching 1
            // beyond the tile on all sides. The print takes the trim through currentColor.
            fill = fmt::format("url(#{}-cloth)", piece.Name);
            elements += fmt::format(R"(<pattern id="{0}-cloth" width="{1}" height="{1}" patternUnits="userSpaceOnUse">)"
                                    R"(<rect x="-1" y="-1" width="{2}" height="{2}" fill="{3}"/>)"
                                    R"(<use href="#print.{4}" color="{5}"/></pattern>)",
                                    piece.Name, kPrintTile, kPrintTile + 2, piece.Colour, piece.Print, piece.Trim);
        }
        // The outline comes from the plain colour, since `fill` may be a pattern's url.
        elements += fmt::format(R"(<use href="#{}.{}" class="piece" fill="{}" stroke="{}" color="{}"/>)", piece.Name,
                                layer, fill, OutlineOf(piece.Colour), piece.Trim);
    }
    return elements;
}

// A plain text search: ids in the parts need a space before them and double quotes.
bool Wardrobe::Defines(const std::string& idStart) const {
    return _definitions.find(" id=\"" + idStart) != std::string::npos;
}

}  // namespace keeneye::builder

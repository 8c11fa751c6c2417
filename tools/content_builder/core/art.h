#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "content_builder/core/image.h"

namespace keeneye::builder {

class SourceFolder;

/// Draws SVG, in which `<use href="art:teapot" x="0" y="0" width="64" height="64"/>` places an object of the
/// art library. Safe to use from many threads. The library is large and is read on first need: ask for it in
/// jobs, not while planning, so that an unchanged build stays quick.
class Art {
public:
    /// The side of the square that every library object is drawn in.
    static constexpr int kObjectSize = 128;

    explicit Art(const SourceFolder& sources) : _sources(sources) {}

    /// Draws a whole document at `density` pixels per unit of its width and height (or else of its viewBox).
    Image Draw(std::string_view svg, double density = 1) const;

    bool Has(const std::string& name) const;
    /// The elements of an object, to be changed before they are drawn. Their ids start with `idPrefix`, which
    /// keeps them apart from those of other objects and copies.
    std::string Body(const std::string& name, std::string_view idPrefix) const;

private:
    const std::map<std::string, std::string>& Objects() const;
    std::string WithObjects(std::string_view svg) const;

    const SourceFolder& _sources;
    mutable std::mutex _loading;
    mutable std::map<std::string, std::string> _objects;
};

/// A document of that size around `body`.
std::string Svg(double width, double height, std::string_view body);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace keeneye::builder

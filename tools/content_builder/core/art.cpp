/*
 * Renders SVG text to pixels with librsvg and cairo. Links of the form art:name are resolved
 * first: each named object is copied from an icon library into the document as a symbol, with its
 * ids renamed. The library is read on first use, under a lock, and kept for later calls. Only then
 * is the text parsed, measured and drawn at the wanted density.
 */
#include "content_builder/core/art.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include <librsvg/rsvg.h>

#include "content_builder/core/error.h"
#include "content_builder/core/source.h"

namespace keeneye::builder {
namespace {

constexpr char kLibraryFile[] = "node_modules/@iconify-json/noto/icons.json";
constexpr std::string_view kObjectLink = "href=\"art:";

[[noreturn]] void FailWith(GError* error) {
    // Frees the error when Fail leaves by an exception, after the message has been used. A null
    // error is allowed, and gets the general text.
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    Fail("bad SVG: {}", error ? g_strchomp(error->message) : "it cannot be drawn");
}

std::pair<double, double> SizeOf(RsvgHandle* document) {
    double width = 0, height = 0;
    // This fails when the size cannot be turned into pixels, as with percentages; the viewBox then
    // gives the size.
    if (rsvg_handle_get_intrinsic_size_in_pixels(document, &width, &height)) return {width, height};
    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(document, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    if (!hasViewBox) Fail("bad SVG: it has neither a size nor a viewBox");
    return {viewBox.width, viewBox.height};
}

// Cairo stores colours already multiplied by alpha, and this undoes it, rounding to the nearest
// value. With alpha 128 a stored 64 becomes (64 * 255 + 64) / 128 = 128. Alpha 0 returns early, as
// it would divide by zero.
Pixel FromPremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) { return uint8_t((((argb >> shift) & 255) * 255 + alpha / 2) / alpha); };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

}  // namespace

Image Art::Draw(std::string_view svg, double density) const {
    const std::string text = WithObjects(svg);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref);
    if (!document) FailWith(error);

    const auto [width, height] = SizeOf(document.get());
    // Each side is rounded on its own: 33.4 units at density 1.5 make 50 pixels.
    Image image(int(std::lround(width * density)), int(std::lround(height * density)));
    std::vector<uint32_t> argb(image.Pixels.size());
    // Cairo draws straight into argb, which must therefore outlive the surface; being declared
    // earlier, it is destroyed later.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            image.Width, image.Height, image.Width * int(sizeof(uint32_t))),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(canvas.get(), density, density);
    // In document units, since the canvas is already scaled by the density.
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error)) FailWith(error);
    // Cairo may still hold back drawing, so it must be flushed before the memory is read directly.
    cairo_surface_flush(surface.get());
    std::ranges::transform(argb, image.Pixels.begin(), FromPremultiplied);
    return image;
}

bool Art::Has(const std::string& name) const {
    return Objects().contains(name);
}

std::string Art::Body(const std::string& name, std::string_view idPrefix) const {
    if (!Has(name)) Fail("the art library has no object \"{}\"", name);
    // Done first, so that the search for href below finds both spellings. The xlink prefix would
    // also need a namespace that Svg does not declare.
    std::string body = ReplaceAll(Objects().at(name), "xlink:href=", "href=");
    // Objects may use the same ids, and would then pick up each other's gradients in a shared
    // document. With the prefix "art-cat-", both id="a" and url(#a) come to name art-cat-a.
    for (std::string_view mention : {" id=\"", "url(#", "href=\"#"}) {
        body = ReplaceAll(body, mention, fmt::format("{}{}", mention, idPrefix));
    }
    return body;
}

const std::map<std::string, std::string>& Art::Objects() const {
    // Drawings on several threads may ask at once; the first fills the map and the others wait.
    const std::lock_guard lock(_loading);
    if (_objects.empty()) {
        const auto library = nlohmann::json::parse(_sources.Read(kLibraryFile));
        for (const auto& icon : library.at("icons").items()) _objects[icon.key()] = icon.value().at("body");
        // An alias copies its parent's body, so the icons must be in the map already. A parent
        // that is not there throws.
        for (const auto& alias : library.at("aliases").items()) {
            _objects[alias.key()] = _objects.at(alias.value().at("parent"));
        }
    }
    return _objects;
}

std::string Art::WithObjects(std::string_view svg) const {
    // A set, so an object linked several times is added once and its ids stay unique.
    std::set<std::string> names;
    for (size_t at = svg.find(kObjectLink); at != svg.npos; at = svg.find(kObjectLink, at)) {
        at += kObjectLink.size();
        names.emplace(svg.substr(at, svg.find('"', at) - at));
    }
    std::string symbols;
    for (const std::string& name : names) {
        symbols += fmt::format(R"(<symbol id="art-{0}" viewBox="0 0 {1} {1}">{2}</symbol>)", name, kObjectSize,
                               Body(name, "art-" + name + "-"));
    }
    // Now href="art:cat" reads href="#art-cat", the id of the symbol made above.
    std::string text = ReplaceAll(svg, kObjectLink, "href=\"#art-");
    // The last closing tag is the root's, so the symbols land inside it even when the document
    // nests others. They draw nothing where they stand.
    if (const size_t end = text.rfind("</svg>"); end != text.npos) text.insert(end, symbols);
    return text;
}

std::string Svg(double width, double height, std::string_view body) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)", width,
        height, body);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match, so inserted text is never searched again, even if it
    // contains from. An empty from would match forever, and must not be passed.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

}  // namespace keeneye::builder

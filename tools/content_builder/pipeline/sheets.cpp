/*
 * Arranges captioned pictures into contact sheets and saves them as PNG files. Cells are grouped
 * by sheet name, and Place puts each one on the last page of its group, so pages fill strictly in
 * input order and an earlier page is never revisited. Draw then paints a page, captions last, and
 * WritePng saves it through Cairo.
 */
#include "content_builder/pipeline/sheets.h"

#include <algorithm>
#include <map>

#include <cairo.h>

#include "content_builder/core/error.h"

namespace keeneye::builder {
namespace {

// Pixels. A page grows when a single picture is larger.
constexpr int kPageWidth = 2400;
constexpr int kPageHeight = 1800;
constexpr int kGap = 12;
constexpr int kCaptionHeight = 24;
constexpr int kCaptionLetterWidth = 9;
constexpr Pixel kPaper{0x6B, 0x62, 0x8F, 0xFF};  // Shows both white and dark art.

// Points into the caller's cells, so those must outlive the pages.
struct Placed {
    const Yield::SheetCell* Cell;
    int X, Y;
};

// RowTop is the top edge of the current row and RowEnd is the x where its next cell goes. Height
// already includes the gap below the lowest cell, so it serves as the top of the next row.
struct Page {
    std::vector<Placed> Cells;
    int Width = 0, Height = 0;
    int RowTop = kGap, RowEnd = kGap;
};

// A 100x50 picture with a five-letter caption takes 112x86 with its gap, so after landing at (12,
// 12) it leaves RowEnd at 124 and Height at 98.
void Place(std::vector<Page>& pages, const Yield::SheetCell& cell) {
    const int width = std::max(cell.Picture.Width, int(cell.Caption.size()) * kCaptionLetterWidth) + kGap;
    const int height = cell.Picture.Height + kCaptionHeight + kGap;
    if (!pages.empty() && pages.back().RowEnd + width > kPageWidth) {
        pages.back().RowTop = pages.back().Height;
        pages.back().RowEnd = kGap;
    }
    // Tested after the row break, since that may have moved RowTop down. A fresh page takes its
    // first cell whatever its size.
    if (pages.empty() || pages.back().RowTop + height > kPageHeight) pages.emplace_back();
    Page& page = pages.back();
    page.Cells.push_back({&cell, page.RowEnd, page.RowTop});
    page.RowEnd += width;
    page.Width = std::max(page.Width, page.RowEnd);
    page.Height = std::max(page.Height, page.RowTop + height);
}

Image Draw(const Page& page, const Art& art) {
    Image image(page.Width, page.Height, kPaper);
    std::string captions;
    for (const auto& [cell, x, y] : page.Cells) {
        image.Draw(cell->Picture, x, y + kCaptionHeight);
        captions +=
            fmt::format(R"(<text x="{}" y="{}" dy="16" font-family="sans-serif" font-size="16" fill="#FFF">{}</text>)",
                        x, y, ReplaceAll(ReplaceAll(cell->Caption, "&", "&amp;"), "<", "&lt;"));
    }
    // The ampersands are escaped before "<", or the one in "&lt;" would be escaped again.
    image.Draw(art.Draw(Svg(page.Width, page.Height, captions)), 0, 0);
    return image;
}

void WritePng(const std::filesystem::path& path, const Image& image) {
    std::vector<uint32_t> rgb;
    // Cairo's RGB24 keeps each pixel in a 32-bit word with the top byte unused, so alpha is
    // dropped. The surface borrows this buffer, which must live until the surface is destroyed.
    for (Pixel pixel : image.Pixels) rgb.push_back(pixel.R << 16 | pixel.G << 8 | pixel.B);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(rgb.data()), CAIRO_FORMAT_RGB24,
                                            image.Width, image.Height, image.Width * int(sizeof(uint32_t)));
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) Fail("{}: {}", path.string(), cairo_status_to_string(status));
}

}  // namespace

int WriteSheets(const std::filesystem::path& folder, const std::vector<Yield::SheetCell>& cells, const Art& art) {
    std::map<std::string, std::vector<Page>> sheets;
    for (const auto& cell : cells) Place(sheets[cell.Sheet], cell);
    std::filesystem::create_directories(folder);
    int written = 0;
    for (const auto& [name, pages] : sheets) {
        for (size_t index = 0; index < pages.size(); ++index, ++written) {
            WritePng(folder / fmt::format("{}_{}.png", name, index + 1), Draw(pages[index], art));
        }
    }
    return written;
}

}  // namespace keeneye::builder

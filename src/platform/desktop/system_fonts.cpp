#include "platform/desktop/system_fonts.h"

#include "platform/desktop/color_font_face.h"
#include "platform/desktop/files.h"
#include "platform/desktop/ttf_font_face.h"

namespace keeneye::platform {

std::vector<std::string> SystemFallbackFonts() {
    const auto noto = [](const char* name) { return std::string("/usr/share/fonts/truetype/noto/") + name; };
    // Latin, Greek and Cyrillic beyond the game's languages come first, then the scripts that names are most often
    // written in. The emoji come before DejaVu, whose plain symbols would take their place. WenQuanYi draws Chinese,
    // Japanese and Korean in a twentieth of the room that Noto's take, which are not installed with the game.
    return {noto("NotoSans-Bold.ttf"),
            noto("NotoSansHebrew-Bold.ttf"),
            noto("NotoSansArabic-Bold.ttf"),
            noto("NotoColorEmoji.ttf"),
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
            noto("NotoSansDevanagari-Bold.ttf"),
            noto("NotoSansBengali-Bold.ttf"),
            noto("NotoSansThai-Bold.ttf"),
            noto("NotoSansGeorgian-Bold.ttf"),
            noto("NotoSansArmenian-Bold.ttf"),
            noto("NotoSansEthiopic-Bold.ttf"),
            noto("NotoSansTamil-Bold.ttf"),
            noto("NotoSansTelugu-Bold.ttf"),
            noto("NotoSansGujarati-Bold.ttf"),
            noto("NotoSansGurmukhi-Bold.ttf"),
            noto("NotoSansKannada-Bold.ttf"),
            noto("NotoSansMalayalam-Bold.ttf"),
            noto("NotoSansSinhala-Bold.ttf"),
            noto("NotoSansKhmer-Bold.ttf"),
            noto("NotoSansLao-Bold.ttf"),
            noto("NotoSansMyanmar-Bold.ttf"),
            noto("NotoSansSymbols-Bold.ttf"),
            noto("NotoSansSymbols2-Regular.ttf"),
            noto("NotoSansMath-Regular.ttf"),
            "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
            "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
}

std::unique_ptr<FontFace> OpenSystemFont(const std::string& path) {
    if (auto face = OpenColorFontFace(path)) return face;
    std::optional<std::string> file = ReadFile(path);
    return file ? OpenTtfFontFace(std::move(*file)) : nullptr;
}

}  // namespace keeneye::platform

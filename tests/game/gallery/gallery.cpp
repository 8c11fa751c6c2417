/*
 * Runs the gallery's checks by changing one thing at a time, the language or the window's shape,
 * around a screen that the caller brings up. Exhibit leaves its last popup open and its last
 * language set, which lets a caller go straight on to ExhibitInOtherWindows. That one builds on
 * InEveryWindow, which owns the resizing and puts the size back.
 */
#include "game/gallery/gallery.h"

#include <gmock/gmock.h>

#include "game/frame/localization_manager.h"
#include "game/gallery/crowding.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {
namespace {

/// The shapes besides the usual 16:9 that players' windows take, by the folder their screenshots go to.
constexpr std::pair<std::string_view, platform::PixelSize> kOtherWindows[]{
    {"4x3", {1024, 768}}, {"1x1", {1000, 1000}}, {"21x9", {1680, 720}}};
constexpr std::string_view kUsual = "16x9";

}  // namespace

void Exhibit(GameDriver& game, const std::string& name, const std::function<void()>& show) {
    // Counts down through the enum's values to 0, so a language placed after Indonesia would not
    // be visited.
    for (int number = static_cast<int>(LocalizationLanguage::Indonesia); number >= 0; --number) {
        const auto language = static_cast<LocalizationLanguage>(number);
        Entry::Locale().ChangeLocalizationLanguage(language);
        Entry::Popups().HideAll();
        show();
        game.Step();
        if (language == LocalizationLanguage::English) {
            game.Screenshot(name);
            // Overlaps are checked in this language only, and with effects left out.
            EXPECT_THAT(CrowdedNodes(false), testing::IsEmpty()) << name;
        } else if (language == LocalizationLanguage::German) {
            game.Screenshot("de/" + name);
        } else {
            EXPECT_THAT(game.OverflowingLabels(), testing::IsEmpty()) << name << " in " << LanguageCode(language);
        }
    }
}

void ExhibitInOtherWindows(GameDriver& game, const std::string& name) {
    InEveryWindow(game, [&](std::string_view shape) {
        if (shape != kUsual) game.Screenshot(std::string(shape) + "/" + name);
        EXPECT_THAT(CrowdedNodes(), testing::IsEmpty()) << name << " in " << shape;
    });
}

void InEveryWindow(GameDriver& game, const std::function<void(std::string_view shape)>& check) {
    const auto resize = [&](platform::PixelSize size) {
        game.platform.window.size = size;
        // Lets the game run on in the new size before anything is measured or drawn.
        game.Step(2);
    };
    // Read before the first resize, as it is what the last line restores.
    const platform::PixelSize usual = game.platform.window.size;
    check(kUsual);
    for (const auto& [folder, size] : kOtherWindows) {
        resize(size);
        check(folder);
    }
    resize(usual);
}

}  // namespace keeneye

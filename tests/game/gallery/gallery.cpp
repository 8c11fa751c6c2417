#include "game/gallery/gallery.h"

#include <gmock/gmock.h>

#include "game/frame/localization_manager.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {

void Exhibit(GameDriver& game, const std::string& name, const std::function<void()>& show) {
    for (int number = static_cast<int>(LocalizationLanguage::Indonesia); number >= 0; --number) {
        const auto language = static_cast<LocalizationLanguage>(number);
        Entry::Locale().ChangeLocalizationLanguage(language);
        Entry::Popups().HideAll();
        show();
        game.Step();
        if (language == LocalizationLanguage::English) {
            game.Screenshot(name);
        } else if (language == LocalizationLanguage::German) {
            game.Screenshot("de/" + name);
        } else {
            EXPECT_THAT(game.OverflowingLabels(), testing::IsEmpty()) << name << " in " << LanguageCode(language);
        }
    }
}

void ExhibitInOtherWindows(GameDriver& game, const std::string& name) {
    const auto resize = [&](platform::PixelSize size) {
        game.platform.window.size = size;
        game.Step(2);
    };
    const platform::PixelSize usual = game.platform.window.size;
    resize({1024, 768});
    game.Screenshot("4x3/" + name);
    resize({1720, 720});
    game.Screenshot("wide/" + name);
    resize(usual);
}

}  // namespace keeneye

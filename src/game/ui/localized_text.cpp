/*
 * Passes text to the label on the same node. A key is remembered and looked up again whenever the
 * language changes, and both a looked-up text and one set by code go through `SetText`, which
 * applies the case.
 */
#include "game/ui/localized_text.h"

#include <stdexcept>

#include "engine/core/unicode.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"

namespace keeneye {

void LocalizedText::Awake() {
    Entry::Locale().OnLocalizationLanguageChanged.Subscribe(*this, [this] { SetLocalizationKey(_localizationKey); });
    float& spacing = Text().Format.Spacing;
    // Only a spacing of 0 is replaced, so one chosen in the format stays.
    if (_enableDefaultSpacing && spacing == 0) spacing = DEFAULT_SPACING;
}

void LocalizedText::SetLocalizationKey(std::string_view key) {
    if (key.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
    _localizationKey = key;
    SetText(Entry::Locale().Get(_localizationKey));
}

std::string Cased(std::string_view text, LocalizedTextType type) {
    // Case depends on the language: in Turkish, "i" becomes "İ" in upper case.
    const char* language = LanguageCode(Entry::Locale().CurrentLanguage());
    switch (type) {
        case LocalizedTextType::None: break;
        case LocalizedTextType::UpperCase: return unicode::ToUpper(text, language);
        case LocalizedTextType::LowerCase: return unicode::ToLower(text, language);
    }
    return std::string(text);
}

void LocalizedText::SetText(std::string_view text) {
    Text().Text = Cased(text, Type);
}

Label& LocalizedText::Text() const {
    Label* label = Root().Get<Label>();
    if (!label) throw std::logic_error("There is no label on " + Root().Name);
    return *label;
}

}  // namespace keeneye

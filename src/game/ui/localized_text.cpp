#include "game/ui/localized_text.h"

#include <stdexcept>

#include "engine/core/unicode.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"

namespace keeneye {

void LocalizedText::Awake() {
    Entry::Locale().OnLocalizationLanguageChanged.Subscribe(*this, [this] { SetLocalizationKey(_localizationKey); });
    float& spacing = Text().Format.Spacing;
    if (_enableDefaultSpacing && spacing == 0) spacing = DEFAULT_SPACING;
}

void LocalizedText::SetLocalizationKey(std::string_view key) {
    if (key.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
    _localizationKey = key;
    SetText(Entry::Locale().Get(_localizationKey));
}

void LocalizedText::SetText(std::string_view text) {
    const char* language = LanguageCode(Entry::Locale().CurrentLanguage());
    switch (Type) {
        case LocalizedTextType::None: Text().Text = text; break;
        case LocalizedTextType::UpperCase: Text().Text = unicode::ToUpper(text, language); break;
        case LocalizedTextType::LowerCase: Text().Text = unicode::ToLower(text, language); break;
    }
}

Label& LocalizedText::Text() const {
    Label* label = Root().Get<Label>();
    if (!label) throw std::logic_error("There is no label on " + Root().Name);
    return *label;
}

}  // namespace keeneye

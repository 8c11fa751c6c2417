/*
 * Builds the settings page, with a language list and four switches, and keeps the list in step
 * with the current language. A choice in the list goes to the localization manager, and the
 * position in the list doubles as the language's number. `Initialize` has to run before the list
 * is of use, because `Build` leaves it without options.
 */
#include "game/home/profile/ui_settings_tab.h"

#include <array>

#include "engine/widgets/dropdown.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/home/profile/ui_settings_toggle.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

/// In the order of `LocalizationLanguage`.
constexpr std::array kLanguageKeys = {
    "english_label", "russian_label",    "italian_label", "german_label",    "dutch_label",
    "spanish_label", "portuguese_label", "polish_label",  "romanian_label",  "turkish_label",
    "french_label",  "czech_label",      "swedish_label", "indonesia_label",
};
// Checks the count but not the order, so two swapped keys would compile and pick the wrong
// language. It relies on Indonesia being the last language, so it has to change when another one
// is added after it.
static_assert(kLanguageKeys.size() == static_cast<std::size_t>(LocalizationLanguage::Indonesia) + 1);

}  // namespace

void UISettingsTab::Build() {
    // Five rows of 98 with four gaps of 12 take 538 of the page's 660. The remaining 122 is for
    // the buttons that the popup adds along the bottom.
    Node& rows = Root().Add<LayoutGroup>("rows", Stretch(), {}, Column(12));
    const auto addRow = [&](std::string name, std::string_view spriteId, std::string_view key, float width) -> Node& {
        Node& row = kit::Well(rows, std::move(name), {}, {Root().Size.x, 98});
        kit::Icon(row, spriteId, At(anchor::Left, 62, 0), 70);
        kit::Text(row, "caption", At(anchor::Left, 120, 0).Pivoted(anchor::Left), {width, 70},
                  kit::Ink(42).Aligned(anchor::Left), key);
        return row;
    };
    // The name also makes the sprite and text keys: "music" needs "icon_music" and
    // "settings_music". The button sits on the row, not on the small toggle, which is handed a
    // pointer to it.
    const auto addSwitch = [&](const std::string& name, SettingsButtonType type) {
        Node& row = addRow(name, "icon_" + name, "settings_" + name, 500);
        auto& wholeRow = row.AddComponent<SimpleButton>();
        wholeRow.EnableAnimations = false;
        row.Add<UISettingsToggle>("toggle", At(anchor::Right, -14, 0).Pivoted(anchor::Right), {}, type, &wholeRow);
    };
    Node& language = addRow("language", "icon_language", "settings_language", 290);
    _dropdown = kit::Choice(language, "languages", At(anchor::Right, -14, 0).Pivoted(anchor::Right), {410, 76}, 2);
    addSwitch("sounds", SettingsButtonType::SOUNDS);
    addSwitch("music", SettingsButtonType::MUSIC);
    addSwitch("notifications", SettingsButtonType::NOTIFICATIONS);
    addSwitch("vibration", SettingsButtonType::VIBRATIONS);
}

void UISettingsTab::Initialize() {
    Entry::Locale().OnLocalizationLanguageChanged.Subscribe(*this, [this] { OnLanChanged(); });
    _dropdown->OnValueChanged.Subscribe(*this, [](int option) {
        Entry::Locale().ChangeLocalizationLanguage(static_cast<LocalizationLanguage>(option));
    });
    UpdateDropdown();
}

// The language names are themselves translated, so they are looked up anew each time. The options
// go in before the value, since the value is an index into them.
void UISettingsTab::UpdateDropdown() {
    std::vector<std::string> names;
    names.reserve(kLanguageKeys.size());
    for (const char* key : kLanguageKeys) names.push_back(Entry::Locale().Get(key));
    _dropdown->SetOptions(std::move(names));
    _dropdown->SetValue(static_cast<int>(Entry::Locale().CurrentLanguage()));
}

}  // namespace keeneye

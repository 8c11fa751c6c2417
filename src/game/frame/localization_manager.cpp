/*
 * Answers text lookups by key in the chosen language and falls back to English. Init fills the
 * table from the built-in file and picks the language; UpdateLocalizationFromBackend later merges
 * the server's rows into the same table, so lookups made afterwards get the new texts. The
 * download takes its address from the configuration, which has to be loaded by then.
 */
#include "game/frame/localization_manager.h"

#include <memory>

#include "engine/assets/assets.h"
#include "game/frame/entry.h"
#include "game/frame/main_config.h"
#include "game/server/server_manager.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/services.h"
#include "platform/storage.h"

namespace keeneye {
namespace {

using enum LocalizationLanguage;

constexpr std::string_view kLocaleKey = "currentLocale";
constexpr Seconds kPauseAfterUpdate = 200ms;

// Guards the cast from a stored number: with 14 languages, 0 to 13 pass, and the -1 that stands
// for no stored choice does not.
bool IsLanguage(int number) {
    return number >= 0 && number < kLanguageCount;
}

LocalizationLanguage LanguageForDevice(const std::string& code) {
    if (code == "be" || code == "uk") return Russian;
    for (const LocalizationLanguage language : {Russian, French, German, Italian, Portuguese, Spanish}) {
        if (code == LanguageCode(language)) return language;
    }
    return English;
}

}  // namespace

void LocalizationManager::Init() {
    if (_isInited) return;
    _localization = LocalizationTable(Entry::BuiltIn().Require<TextAsset>("Localization/BaseLocalization")->Text);
    // When the choice is English, which is already current, this stores nothing and raises no
    // event.
    ChangeLocalizationLanguage(GetCurrentLocale());
    _isInited = true;
}

Routine LocalizationManager::UpdateLocalizationFromBackend() {
    // Shared with the callback, because an answer may arrive after this routine and its locals are
    // gone.
    const auto done = std::make_shared<bool>(false);
    DownloadLocales(Guarded([this, done](const std::string& table) {
        _localization.Merge(table);
        *done = true;
    }));
    co_await WaitUntil([&] { return *done; });
    co_await WaitRealtime(kPauseAfterUpdate);
}

void LocalizationManager::ChangeLocalizationLanguage(LocalizationLanguage language) {
    if (language == _currentLanguage || !IsLanguage(static_cast<int>(language))) return;
    _currentLanguage = language;
    SaveCurrentLanguge();
    // Raised last, so that listeners who call Get already read the new language.
    OnLocalizationLanguageChanged.Raise();
}

bool LocalizationManager::Has(const std::string& key) const {
    return _localization.Find(_currentLanguage, key) || _localization.Find(English, key);
}

std::string LocalizationManager::Get(const std::string& key) const {
    // Rows without a key may have put texts under the empty key, so it is not looked up here.
    const std::string* text = key.empty() ? nullptr : _localization.Find(_currentLanguage, key);
    return text ? *text : GetDefault(key);
}

std::string LocalizationManager::GetDefault(const std::string& key) const {
    if (const std::string* text = key.empty() ? nullptr : _localization.Find(English, key)) return *text;
    Entry::LogFormat(LogErrorType::Warning, "Can't find localization for key {0}", key);
    return key;
}

void LocalizationManager::DownloadLocales(std::function<void(const std::string&)> callback) {
    const std::string url = Entry::Config()->GetServerUrl() + "/api/localization/";
    // An error page is an answer, so loading goes on, but it is no table.
    const auto onAnswer = [callback](const platform::HttpResponse& answer) {
        // An empty table merges nothing, yet the callback still runs and ends the wait in
        // UpdateLocalizationFromBackend.
        callback(answer.Failed() ? "" : answer.body);
    };
    StartRoutine(Entry::Server().MakeRequest(url, onAnswer, Guarded([this, callback] { DownloadLocales(callback); })));
}

LocalizationLanguage LocalizationManager::GetCurrentLocale() {
    const int stored = Entry::Preferences().GetInt(kLocaleKey, -1);
    return IsLanguage(stored) ? static_cast<LocalizationLanguage>(stored)
                              : LanguageForDevice(Entry::Services().device.Language());
}

void LocalizationManager::SaveCurrentLanguge() const {
    platform::Preferences& preferences = Entry::Preferences();
    preferences.SetInt(kLocaleKey, static_cast<int>(_currentLanguage));
    preferences.Save();
}

}  // namespace keeneye

#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "game/frame/localization_table.h"

namespace keeneye {

/// The game's fixed texts in the player's language.
class ILocalizationManager {
public:
    Event<> OnLocalizationLanguageChanged;

    virtual LocalizationLanguage CurrentLanguage() const = 0;
    /// Stores the choice and tells the listeners, unless it is the current language.
    virtual void ChangeLocalizationLanguage(LocalizationLanguage language) = 0;
    virtual void SoftChangeLocalizationLanguageByCountryCode(const std::string& countryCode) = 0;

    virtual bool Has(const std::string& key) const = 0;
    /// The text in the current language, else in English, else the key itself with a warning.
    virtual std::string Get(const std::string& key) const = 0;
    /// The English text, else the key itself with a warning.
    virtual std::string GetDefault(const std::string& key) const = 0;

protected:
    ~ILocalizationManager() = default;
};

/// Keeps the built-in texts, the server's corrections to them, and the choice of language.
class LocalizationManager final : public Component, public ILocalizationManager {
public:
    /// Reads the built-in table and chooses the language. Later calls do nothing.
    void Init();
    /// Merges the server's table, waiting through failed connections. What is on screen keeps its text.
    Routine UpdateLocalizationFromBackend();

    LocalizationLanguage CurrentLanguage() const override { return _currentLanguage; }
    void ChangeLocalizationLanguage(LocalizationLanguage language) override;
    /// Where a player lives says nothing about the language: this has no effect.
    void SoftChangeLocalizationLanguageByCountryCode(const std::string& /*countryCode*/) override {}

    bool Has(const std::string& key) const override;
    std::string Get(const std::string& key) const override;
    std::string GetDefault(const std::string& key) const override;

private:
    void DownloadLocales(std::function<void(const std::string& table)> callback);
    /// The stored choice, else what suits the device.
    static LocalizationLanguage GetCurrentLocale();
    void SaveCurrentLanguge() const;

    LocalizationLanguage _currentLanguage = LocalizationLanguage::English;
    LocalizationTable _localization;
    bool _isInited = false;
};

}  // namespace keeneye

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "game/frame/main_config.h"

namespace keeneye {

class LocalizationManager;
class VisualEffectManager;

/// True when the server's dotted version is the newer one. Nothing when a part that would decide it is missing.
std::optional<bool> IsUpdateRequired(std::string_view serverVersion, std::string_view clientVersion);

/// Runs start-up: the configuration, the checks, the main packs, and after the sign-in the packs of the player's
/// levels. The splash screen signs in meanwhile. Every step that fails says so and offers to try again.
class GameInitialLoader final : public Component {
public:
    GameInitialLoader(LocalizationManager& locale, VisualEffectManager& effects);

    /// None from the start of every load until the file has been read.
    std::optional<MainConfig> Config;
    std::string CountryCode;
    /// False from the start of every load until its checks are through and the main packs have been asked for.
    bool HasPassedChecks = false;
    bool IsLoadingComplete = false;

    /// Starts the chain, or starts it again. `callback` runs once, with the game time at which loading ended.
    void Load(std::function<void(Seconds)> callback);
    /// After every sign-in answer, whatever its status.
    void OnServerConnected();

private:
    void Init();
    void ReInit();
    static void StartAttribution();

    Routine LoadConfig(Action callback);
    /// False during maintenance.
    bool CheckServerWorks(const Action& reloadCallback);
    void CheckInternet(const Action& success);
    void CheckClientVersion();
    void OnVersion(const std::string& serverVersion, const std::string& countryCode);
    Routine WaitForLevelPacks();

    Ref<LocalizationManager> _locale;
    Ref<VisualEffectManager> _effects;
    Seconds _currentTime{0};
    /// Counts the loads, so that a wait of one that a reload has replaced ends.
    int _loads = 0;
};

}  // namespace keeneye

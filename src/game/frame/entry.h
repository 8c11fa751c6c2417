#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/scene/component.h"
#include "game/frame/log_error_type.h"

namespace keeneye {

namespace platform {
class Preferences;
struct Services;
struct Settings;
}  // namespace platform

class AssetBundleManagerQuillmoor;
class ComicsManager;
class Content;
class DynamicData;
class FacebookManager;
class GameInitialLoader;
class StartUpWatchdog;
class GameplayManager;
class GooglePlayManager;
class IAdsManager;
class ILocalizationManager;
class IResourceManager;
class IShopManager;
class ITooltipManager;
class IVFXManger;
class LocalPushManager;
class Pack;
class PushManager;
class QuestManager;
class Routine;
class ServerManager;
class SoundManager;
class TutorialManager;
class UIManager;
class UIPopupManager;
struct ConnectResponse;
struct MainConfig;

/// The root object. It makes and owns every service, hands them out, and starts and finishes the start-up chain.
class Entry final : public Component {
public:
    Entry(const platform::Services& services, const platform::Settings& settings, std::string contentFolder);
    ~Entry() override;

    static Entry& Instance();

    static UIManager& UI();
    static UIPopupManager& Popups();
    static SoundManager& Sound();
    static IVFXManger& VFX();
    static IResourceManager& Resources();
    static ILocalizationManager& Locale();
    static IShopManager& Shop();
    static FacebookManager& FB();
    static GooglePlayManager& GP();
    static AssetBundleManagerQuillmoor& Bundles();
    static ITooltipManager& Tooltips();
    static ServerManager& Server();
    static IAdsManager& Ads();
    static TutorialManager& Tutorial();
    static keeneye::DynamicData& DynamicData();
    static keeneye::Content& Content();
    static PushManager& Pushes();
    static GameplayManager& Game();
    static ComicsManager& Comics();
    static GameInitialLoader& Loader();
    static StartUpWatchdog& Watchdog();
    /// Null until the first load has completed; made anew by every load.
    static QuestManager* Quests();
    static keeneye::LocalPushManager* LocalPushManager();
    /// Null while it is being downloaded.
    static const MainConfig* Config();

    static Pack& BuiltIn();
    static const platform::Services& Services();
    static const platform::Settings& Settings();
    static platform::Preferences& Preferences();

    /// The attribution service's conversion data, once it has reported.
    static std::optional<std::map<std::string, std::string>>& AFData();
    static bool IsGameLoaded();

    static void Log(LogErrorType type, std::string_view message);
    static void Log(std::string_view message, LogErrorType type = LogErrorType::Debug) { Log(type, message); }
    template <class... Values>
    static void LogFormat(LogErrorType type, std::string_view format, const Values&... values) {
        Log(type, Format(format, values...));
    }

    /// Safe on any thread. The action runs in the next frame.
    static void ExecuteInMainThread(Action action);
    static UtcTime UnixTimeStampToDateTime(double unixTimeStamp) { return UtcTime(Seconds(unixTimeStamp)); }

    static void OnServerConnected(const ConnectResponse& response);
    /// Goes through start-up again.
    static void ReInit();

    /// A developer's aid: opens the social pictures of the ids in the built-in text "fb_ids" in the browser.
    static void TestDownloadFBAvatars();

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    struct Parts;

    void CreateServices();
    void InitFirebase();
    void StartLoading();
    Routine OnCompleteLoading();
    void RunQueuedActions();

    std::unique_ptr<Parts> _parts;
};

}  // namespace keeneye

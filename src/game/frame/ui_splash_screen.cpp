#include "game/frame/ui_splash_screen.h"

#include "engine/core/random.h"
#include "engine/engine.h"
#include "game/frame/asset_bundle_manager.h"
#include "game/frame/async_util.h"
#include "game/frame/entry.h"
#include "game/frame/game_initial_loader.h"
#include "game/frame/localization_manager.h"
#include "game/frame/start_up_watchdog.h"
#include "game/media/sound_manager.h"
#include "game/server/facebook_manager.h"
#include "game/server/server_manager.h"
#include "game/ui/buttons.h"
#include "game/ui/popup_weights.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "game/ui/ui_progress_bar.h"
#include "platform/http.h"
#include "platform/services.h"
#include "platform/social_network.h"

namespace keeneye {
namespace {

constexpr int kLoadingLabels = 11;

float DownloadProgress() {
    // On a reload the packs are there from the start, but a check that is tried again would undo an early sign-in.
    return Entry::Loader().HasPassedChecks ? Entry::Bundles().LoadProgress() : 0;
}

void SignIn(bool startAnew);

/// The key to the player's account is damaged, but the account is still in the server's records: a new one is for
/// the player to choose. Quitting leaves everything as it is.
void AskToStartAnew(const platform::CloudFault& fault) {
    Entry::UI().Lock(false);
    InformPopupData question{.panelType = InformPanel::Choice,
                             .titleKey = "account_damaged_title",
                             .messageKey = "account_damaged_description",
                             .messageArguments = {fault.file, fault.keptAs},
                             .confirmKey = "new_account_label",
                             .cancelKey = "quit_game_label"};
    Entry::Popups().ShowPopup(
        UIpopupType::INFORM, std::move(question), weight::kWarning, [](UIBasePopup&) { SignIn(true); },
        [](UIBasePopup&) { Engine::Current().Quit(); });
}

void SignIn(bool startAnew) {
    const auto onAnswer = [](const ConnectResponse& answer) {
        Entry::UI().Lock(false);
        Entry::OnServerConnected(answer);
    };
    const auto onFailed = [] {
        const auto fault = Entry::Server().SignInFault();
        if (fault && fault->kind == platform::CloudFault::Kind::Damaged) return AskToStartAnew(*fault);
        Entry::Watchdog().Report([] { SignIn(false); });
    };
    AsyncUtil::Execute(Entry::Server().Connect(onAnswer, onFailed, startAnew));
}

}  // namespace

void UISplashScreenController::InitWindow(Node& window) {
    window.Get<UISplashScreen>()->Initialize(this);
}

void UISplashScreen::Initialize(UISplashScreenController* controller) {
    UIBaseWindow::Initialize(controller);
    SetVisualState(SplashScreenState::Loading);
    if (!Entry::Services().social.IsInitialized()) Entry::FB().Init();
    Entry::Sound().PlayMusic("loading_theme");
    _facebookButton->SetActive(false);
    StartRoutine(UpdateLoadProgress());
    // The pack manager goes on trying by itself, but without a word to the player. Before the checks are through,
    // their own steps speak.
    StartRoutine(Entry::Watchdog().Watch(
        [] { return Entry::Loader().HasPassedChecks ? std::optional(DownloadProgress()) : std::nullopt; },
        platform::kStallTimeout));
}

void UISplashScreen::SetVisualState(SplashScreenState state) {
    _loadingTransform->SetActive(state == SplashScreenState::Loading);
    _menuTransform->SetActive(state == SplashScreenState::Login);
}

std::string UISplashScreen::RandomProgressText() {
    return Entry::Locale().Get(Format("loading_label_{0}", Random().Range(0, kLoadingLabels)));
}

Routine UISplashScreen::UpdateLoadProgress() {
    co_await WaitUntil([] { return Entry::Config() != nullptr; });
    const std::string label = RandomProgressText();
    for (float progress = 0; progress < 1;) {
        progress = DownloadProgress();
        _progressBar->SetProgress(progress);
        const int percentage = progress > 0 ? static_cast<int>(progress * 100) : 0;
        _progressBar->SetText(percentage > 0 ? Format("{0}: {1}%", label, percentage) : label);
        co_await NextFrame();
    }
    _progressBar->SetText(RandomProgressText());
    SignIn(false);
}

}  // namespace keeneye

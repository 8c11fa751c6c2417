/*
 * Fills the profile popup and switches between its two pages. `OnInit` copies the record it was
 * opened with, binds the buttons and shows the requested tab. `Refresh` then writes the parts that
 * can change while the popup is open, and runs again after a change of language or from the avatar
 * editor's callback.
 */
#include "game/home/profile/ui_profile_popup.h"

#include "game/data/content.h"
#include "game/frame/localization_manager.h"
#include "game/frame/utilities.h"
#include "game/home/profile/ui_profile_element.h"
#include "game/home/profile/ui_profile_icon_changer.h"
#include "game/home/profile/ui_settings_tab.h"
#include "game/ui/kit/kit.h"
#include "game/ui/popup_weights.h"
#include "game/ui/shown_nickname.h"
#include "game/ui/sorting_orders.h"
#include "game/ui/ui_popup_manager.h"
#include "game/ui/widgets/ui_profile_icon.h"
#include "platform/settings.h"

namespace keeneye {
namespace {

constexpr float kOtherTabAlpha = 0.5f;

}  // namespace

void UIProfilePopup::OnInit() {
    _info = Data<ProfilePopupInfo>();
    _feedbackButton->Initialize("tap_click",
                                [] { Entry::Popups().ShowPopup(UIpopupType::FEEDBACK, {}, weight::kOverProfile); });
    _closeButton->Initialize("close_set_window", [this] { OnCancel(); });
    if (_info.isRealUser) {
        // On another player's profile these buttons get no handler, so tapping the avatar or the
        // name opens nothing.
        for (const auto& button : _changeIconButtons) button->Initialize("tap_click", [this] { OpenIconChanger(); });
    }
    _editBadge->SetActive(_info.isRealUser);
    Entry::Locale().OnLocalizationLanguageChanged.Subscribe(*this, [this] { Refresh(); });
    // The login button is built with the settings page but is kept hidden, whoever the profile
    // belongs to.
    _fbLoginButton->SetActive(false);
    _gameVersionText->SetText(Entry::Settings().applicationVersion);

    _profileButton->Initialize("tap_tab", [this] { ShowTab(MenuTab::PROFILE); });
    _settingsButton->Initialize("tap_tab", [this] { ShowTab(MenuTab::SETTINGS); });
    ShowTab(_info.Tab);
    // `Init` must come before the `Refresh` below: it tells the elements whose profile this is,
    // which they need when they redraw the avatar.
    for (const auto& element : _profileElements) element->Init(_info.User, _info.isRealUser);
    _settingsButton->SetActive(_info.isRealUser);
    Refresh();
}

void UIProfilePopup::Refresh() {
    const ProfileData& profile = Entry::Content().Profile;
    UserData& user = _info.User;
    // The player's own name and picture come from the live profile, so an edit shows at once.
    // Another player's stay as they were in the record.
    if (_info.isRealUser) {
        user.Nickname = profile.Nickname;
        user.SetIconID(profile.Icon);
        user.SetIconSprite(profile.IconSprite, profile.IconLoaded);
    }
    _icon->Initialize(user, !_info.isRealUser);
    for (const auto& element : _profileElements) element->Refresh(user);
    _nickname->SetText(ShownNickname(user.Nickname, "nickname"));
    _idText->SetText(Format("{0} {1}", Entry::Locale().Get("your_id"), profile.UserId));
}

void UIProfilePopup::ShowTab(MenuTab tab) {
    const bool isProfile = tab == MenuTab::PROFILE;
    // The settings are set up anew each time their tab opens, before it becomes visible, so the
    // language list matches the current language.
    if (!isProfile) _settings->Initialize();
    _profile->SetActive(isProfile);
    _settings->SetActive(!isProfile);
    // The button of the open tab is disabled and the other one enabled, so a tap can only switch
    // to the other page.
    _profileButton->SetInteractable(!isProfile);
    _settingsButton->SetInteractable(isProfile);
    _profileTabBg->Sprite =
        kit::SpriteOf(isProfile ? "background_tab_profile_selected" : "background_tab_profile_not_selected");
    _settingsTabBg->Sprite =
        kit::SpriteOf(isProfile ? "background_tab_settings_not_selected" : "background_tab_settings_selected");
    ColorUtil::SetAlpha(_profileText->Text(), isProfile ? 1 : kOtherTabAlpha);
    ColorUtil::SetAlpha(_settingseText->Text(), isProfile ? kOtherTabAlpha : 1);
}

void UIProfilePopup::OpenIconChanger() {
    // The editor starts from the profile as it is now, not from the record that this popup was
    // opened with.
    const ProfileData& profile = Entry::Content().Profile;
    Entry::Popups().ShowPopup(UIpopupType::PROFILE_ICON_CHANGER, IconChangerPopupData{profile.Nickname, profile.Icon},
                              weight::kOverProfile, Guarded([this](UIBasePopup&) { Refresh(); }), nullptr, 0s,
                              sorting::kAvatarEditor);
}

}  // namespace keeneye

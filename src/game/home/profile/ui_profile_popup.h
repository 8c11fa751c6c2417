/*
 * Holds the widgets and the record behind the profile popup. `Build` fills the references and
 * `OnInit` uses them without checks, so `Build` has to run first and leave none of them unset.
 */
#pragma once

#include <vector>

#include "game/home/profile/profile_popup_info.h"
#include "game/ui/ui_base_popup.h"

namespace keeneye {

class Image;
class LocalizedText;
class SimpleButton;
class UIProfileElement;
class UIProfileIcon;
class UISettingsTab;

/// Anybody's avatar, name and record. The player's own also has a tab with the settings.
class UIProfilePopup final : public UIBasePopup {
public:
    void Refresh() override;

protected:
    void Build() override;
    void OnInit() override;

private:
    void BuildTabs(Node& card);
    void BuildPortrait(Node& card);
    void BuildRecord(Node& card);

    void ShowTab(MenuTab tab);
    void OpenIconChanger();

    Ref<SimpleButton> _profileButton, _settingsButton;
    Ref<Image> _profileTabBg, _settingsTabBg;
    Ref<LocalizedText> _profileText, _settingseText;
    Ref<LocalizedText> _gameVersionText, _nickname, _idText;
    std::vector<Ref<UIProfileElement>> _profileElements;
    Ref<SimpleButton> _closeButton;
    // Several widgets lead to the same avatar editor, so they are bound in one loop, and only for
    // the player's own profile.
    std::vector<Ref<SimpleButton>> _changeIconButtons;
    Ref<Node> _editBadge;
    Ref<Node> _profile;
    Ref<UISettingsTab> _settings;
    Ref<UIProfileIcon> _icon;
    Ref<SimpleButton> _fbLoginButton, _feedbackButton;
    // The popup's own copy. `Refresh` overwrites the name and picture in it when the profile is
    // the player's own.
    ProfilePopupInfo _info;
};

}  // namespace keeneye

#pragma once

#include "game/data/user_data.h"

namespace keeneye {

enum class MenuTab : int { PROFILE = 0, SETTINGS = 1 };

/// The record that the profile popup is opened with.
struct ProfilePopupInfo {
    MenuTab Tab = MenuTab::PROFILE;
    UserData User;
    /// True for the player's own profile, which has the settings and can be edited.
    bool isRealUser = false;
};

}  // namespace keeneye

#pragma once

namespace keeneye {

/// What a switch of the settings, or a settings button in a match, stands for.
enum class SettingsButtonType : int { SOUNDS = 0, MUSIC = 1, LEAVE_GAME = 2, NOTIFICATIONS = 3, VIBRATIONS = 4 };

}  // namespace keeneye

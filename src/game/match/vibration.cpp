/*
 * Keeps the vibration switch in the preferences as 1 or 0 and consults it before each vibration. A
 * missing key reads as 1, and any stored value but 1 means off.
 */
#include "game/match/vibration.h"

#include "game/frame/entry.h"
#include "platform/device.h"
#include "platform/services.h"
#include "platform/storage.h"

namespace keeneye {
namespace {

constexpr std::string_view kVibrationKey = "vibration";

}  // namespace

bool IsVibrationEnabled() {
    return Entry::Preferences().GetInt(kVibrationKey, 1) == 1;
}

void SetVibrationEnabled(bool enabled) {
    Entry::Preferences().SetInt(kVibrationKey, enabled ? 1 : 0);
    Entry::Preferences().Save();
}

void Vibrate() {
    if (IsVibrationEnabled()) Entry::Services().device.Vibrate();
}

}  // namespace keeneye

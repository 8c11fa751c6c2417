#include "game/match/vibration.h"

#include "game/frame/entry.h"
#include "platform/device.h"
#include "platform/services.h"
#include "platform/storage.h"

namespace keeneye {

void Vibrate() {
    if (Entry::Preferences().GetInt("vibration", 1) == 1) Entry::Services().device.Vibrate();
}

}  // namespace keeneye

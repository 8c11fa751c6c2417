/*
 * Small notices to the player during a match: a vibration and a connection warning.
 */
#include "game/match/notices.h"

#include "game/frame/entry.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_popup_manager.h"
#include "platform/device.h"
#include "platform/services.h"
#include "platform/storage.h"

namespace keeneye {

void Vibrate() {
    // A preference never stored reads as 1, so vibration is on by default.
    if (Entry::Preferences().GetInt("vibration", 1) == 1) Entry::Services().device.Vibrate();
}

Answer ShowNoConnection() {
    Answer closed;
    const InformPopupData message{InformPanel::Warning, "warning_label", "no_connection_description"};
    // Either button completes the answer.
    Entry::Popups().ShowPopup(UIpopupType::INFORM, message, 1, closed.Yes(), closed.No());
    return closed;
}

}  // namespace keeneye

/*
 * Both functions release the input lock before they show the same warning; a null action stands
 * for nothing to retry.
 */
#include "game/server/connection_failure.h"

#include "game/frame/entry.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_manager.h"

namespace keeneye {

void ShowConnectionFailure() {
    OfferToReconnect(nullptr);
}

void OfferToReconnect(Action retry) {
    Entry::UI().Lock(false);
    ShowWarning("warning", "check_internet_connection", retry, retry);
}

}  // namespace keeneye

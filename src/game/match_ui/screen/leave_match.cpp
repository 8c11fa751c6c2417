/*
 * Puts up a choice popup, and the match is ended, with `kNobody` in the place of a participant,
 * only from the callback that the popup is given.
 */
#include "game/match_ui/screen/leave_match.h"

#include "game/frame/entry.h"
#include "game/match/gameplay_manager.h"
#include "game/match/participant_id.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {

void AskToLeaveMatch(UIpopupType popup) {
    if (Entry::Tutorial().IsFirstMatch) return;
    Entry::Popups().ShowPopup(popup, InformPopupData{InformPanel::Choice, "quit_label", "quit_description"}, 1,
                              [](UIBasePopup&) { Entry::Game().ForceGameComplete(kNobody); });
}

}  // namespace keeneye

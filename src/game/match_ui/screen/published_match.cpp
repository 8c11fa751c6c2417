/*
 * Gives the match screen short access to the current level and round, works out the player's
 * deficit from the round, and ends the match from a popup's callback.
 */
#include "game/match_ui/screen/published_match.h"

#include <algorithm>

#include "game/data/dynamic_data.h"
#include "game/frame/entry.h"
#include "game/match/gameplay_manager.h"
#include "game/match/state/game_user.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {

const ILevelDataReadonly& PublishedLevel() {
    return *Entry::DynamicData().LevelData;
}

const IRoundDataReadonly& PublishedRound() {
    return *Entry::DynamicData().RoundData;
}

int PlayerDeficit() {
    const int own = PublishedRound().User().DifferencesFoundedTotalForCurrentRound();
    // Starting from the player's own count keeps the result from going below 0: with 4 finds
    // against 6 and 3 it is 2.
    int best = own;
    for (const GameUser* user : PublishedRound().Users()) {
        best = std::max(best, user->DifferencesFoundedTotalForCurrentRound());
    }
    return best - own;
}

void AskToLeaveMatch(UIpopupType popup) {
    // In the first match the request is dropped without a popup.
    if (Entry::Tutorial().IsFirstMatch) return;
    Entry::Popups().ShowPopup(popup, InformPopupData{InformPanel::Choice, "quit_label", "quit_description"}, 1,
                              [](UIBasePopup&) { Entry::Game().ForceGameComplete(kNobody); });
}

}  // namespace keeneye

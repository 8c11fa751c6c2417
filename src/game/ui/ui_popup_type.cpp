/*
 * Turns a popup type into its name, as the log messages of the popup manager need it, by a table
 * in the order of the enum.
 */
#include "game/ui/ui_popup_type.h"

#include <iterator>

namespace keeneye {

std::string_view NameOf(UIpopupType type) {
    // Entry i belongs to the enum value i + 1. A new value needs its name at the matching place,
    // or the names after it shift.
    constexpr std::string_view kNames[] = {"CONNECTION_LOST",
                                           "PENALTY_POPUP",
                                           "QUESTS",
                                           "PROFILE_ICON_CHANGER",
                                           "GAME_RESULT",
                                           "WAIT_POPUP",
                                           "DUEL_POPUP",
                                           "VANITY_POPUP",
                                           "VANITY_LIST_POPUP",
                                           "PROFILE_POPUP",
                                           "SHOP",
                                           "ADS",
                                           "CHANGE_LEAGUE",
                                           "RATE_US",
                                           "FEEDBACK",
                                           "INFORM",
                                           "CHAMPIONSHIP",
                                           "DROPOUT_POPUP",
                                           "ROUND_RESULT",
                                           "COMICS",
                                           "FIND_OPPONENTS_POPUP",
                                           "PROMO",
                                           "LEAVE_MATCH",
                                           "MONEYBOX",
                                           "GIFTS",
                                           "PLAYERBEATENPOPUP"};
    // The values start at 1, so FEEDBACK, which is 15, reads index 14. For 0 the subtraction wraps
    // to the largest size_t, and a negative value becomes huge too, so the one comparison below
    // turns both into "unknown", like 27 and above.
    const auto index = static_cast<std::size_t>(type) - 1;
    return index < std::size(kNames) ? kNames[index] : "unknown";
}

}  // namespace keeneye

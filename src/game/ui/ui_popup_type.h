/*
 * Numbers the kinds of popup, as keys for registering and opening them.
 */
#pragma once

#include <string_view>

namespace keeneye {

// NameOf relies on the values running from 1 without a gap.
enum class UIpopupType : int {
    CONNECTION_LOST = 1,
    PENALTY_POPUP = 2,
    QUESTS = 3,
    PROFILE_ICON_CHANGER = 4,
    GAME_RESULT = 5,
    WAIT_POPUP = 6,
    DUEL_POPUP = 7,
    VANITY_POPUP = 8,
    VANITY_LIST_POPUP = 9,
    PROFILE_POPUP = 10,
    SHOP = 11,
    ADS = 12,
    CHANGE_LEAGUE = 13,
    RATE_US = 14,
    FEEDBACK = 15,
    INFORM = 16,
    CHAMPIONSHIP = 17,
    DROPOUT_POPUP = 18,
    ROUND_RESULT = 19,
    COMICS = 20,
    FIND_OPPONENTS_POPUP = 21,
    PROMO = 22,
    LEAVE_MATCH = 23,
    MONEYBOX = 24,
    GIFTS = 25,
    PLAYERBEATENPOPUP = 26,
};

// Gives "unknown" for a value outside the enum. The view refers to a string literal, so it stays
// valid.
std::string_view NameOf(UIpopupType type);

}  // namespace keeneye

/*
 * Tests a set of rules and throws at the first breach, with a message that names it. Other code
 * indexes, divides by sizes and follows FindById results on the strength of these checks, so
 * loosening one means looking at the code that relies on it.
 */
#include "backend/domain/rule_checks.h"

#include <stdexcept>

#include "backend/domain/rules.h"

namespace keeneye::backend {
namespace {

constexpr int kDifficulties = 3;

void Check(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error{otherwise};
}

void CheckBalance(const BalanceRules& balance) {
    Check(balance.icons_max_count > 0, "there are no avatars");
    // MostMedals looks times up by difficulty, so a table of two would throw at difficulty 2. With
    // no table it gives no medals.
    Check(balance.times_by_difficulty.empty() || balance.times_by_difficulty.size() == kDifficulties,
          "times_by_difficulty needs three times or none");
    Check(!balance.daily_bonus.empty(), "there is no daily bonus");
    // As many keys as days, with each number from 1 present, leaves no room for others: keys 1, 2
    // and 4 fail at 3.
    for (std::size_t day = 1; day <= balance.daily_bonus.size(); ++day) {
        Check(balance.daily_bonus.contains(std::to_string(day)), "the daily bonus skips a day");
    }
}

void CheckLevel(const LevelPlan& plan) {
    const auto rounds = plan.rounds.size();
    Check((plan.type == LevelType::Duel && rounds == 1) || (plan.type == LevelType::Dropout && rounds == 2) ||
              (plan.type == LevelType::Championship && rounds == 3),
          "a duel (type 0) has one round, a dropout (1) two and a championship (2) three");
    // StartMatch and StartRound take a round's first picture without asking whether there is one.
    for (const auto& round : plan.rounds) Check(!round.empty(), "a round has no pictures");
}

void CheckLevels(const Rules& rules) {
    // PlanOf takes a remainder by the size of the cycle, and with no levels ahead DealLevels would
    // not deal even the current one.
    Check(rules.levels.levels_ahead > 0 && !rules.levels.cycle.empty(), "the levels come to an end");
    std::ranges::for_each(rules.levels.opening, CheckLevel);
    std::ranges::for_each(rules.levels.cycle, CheckLevel);
    Check(!rules.pictures.empty(), "there are no pictures");
    for (const Picture& picture : rules.pictures) {
        Check(picture.difficulty >= 0 && picture.difficulty < kDifficulties, "a picture's difficulty is not 0, 1 or 2");
    }
    Check(!rules.nicknames.empty(), "there are no nicknames");
    for (const NicknameGroup& group : rules.nicknames) {
        // DrawRivals needs at least one name, since it takes a remainder by their number.
        Check(!group.nicknames.empty() && !group.faces.empty(), "a group of nicknames has no names or no avatars");
    }
}

void CheckReferences(const Rules& rules) {
    for (const QuestDayRule& day : rules.quest_days) {
        // The quest code follows the goal it looks up without a null check.
        for (const int goal : day.goals) Check(FindById(rules.goals, goal), "a quest day names an unknown goal");
    }
    for (const RoomRule& room : rules.rooms) {
        for (const int girl : room.girls) Check(FindById(rules.girls, girl), "a room names an unknown girl");
    }
    for (const EstateItemRule& item : rules.estate) {
        Check(item.league_to_open_id == 0 || FindById(rules.leagues.league, item.league_to_open_id),
              "an estate item opens in an unknown league");
        for (const GradeRule& grade : item.grades) {
            for (const auto& [otherId, level] : grade.required_levels) {
                const EstateItemRule* other = FindById(rules.estate, otherId);
                // A required level may equal the number of grades: an item with 3 grades can be
                // required at 3, not at 4.
                Check(other && level <= std::ssize(other->grades), "an estate grade needs one that does not exist");
            }
        }
    }
}

}  // namespace

void CheckRules(const Rules& rules) {
    CheckBalance(rules.balance);
    CheckLevels(rules);
    CheckReferences(rules);
    // CurrentQuestDay and BeginQuestDay both take a remainder by the number of quest days.
    Check(!rules.quest_days.empty(), "there are no quests");
    Check(!rules.rooms.empty() && !rules.rooms.front().girls.empty(), "there is no first room with a girl");
    Check(FindById(rules.leagues.league, 1) && rules.leagues.rivals > 0 && rules.leagues.season_seconds > 0,
          "there must be a league 1, rivals and a season length");
    for (const PromoRule& promo : rules.promos) Check(promo.every_days > 0, "a promo's every_days is below 1");
}

}  // namespace keeneye::backend

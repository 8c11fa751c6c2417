/*
 * Opens, improves and displays estate items, whose grades count from 0 while the levels that other
 * items ask for count from 1, leaving 0 for an item not yet open.
 */
#include "backend/domain/estate.h"

namespace keeneye::backend {
namespace {

EstateItem& OwnedItem(Turn& turn, int itemId) {
    // The item must also still be in the rules, since `UpgradeEstateItem` uses what `FindById`
    // returns without a test.
    Require(turn.player.estate.contains(itemId) && FindById(turn.rules.estate, itemId), "That item is not open");
    return turn.player.estate[itemId];
}

int LevelOf(const Player& player, int itemId) {
    const auto item = player.estate.find(itemId);
    return item == player.estate.end() ? 0 : item->second.best_grade + 1;
}

}  // namespace

void OpenEstateItems(Turn& turn) {
    for (const EstateItemRule& item : turn.rules.estate) {
        // An item that is already open keeps its grades, so this can run on every catch-up.
        if (item.league_to_open_id <= turn.player.season.league_id) turn.player.estate.try_emplace(item.id);
    }
}

void UpgradeEstateItem(Turn& turn, int itemId) {
    EstateItem& item = OwnedItem(turn, itemId);
    const auto& grades = FindById(turn.rules.estate, itemId)->grades;
    const int next = item.best_grade + 1;
    Require(next < std::ssize(grades), "That item has its best grade");
    const GradeRule& grade = grades.at(next);
    for (const auto& [otherId, level] : grade.required_levels) {
        // All demands are met before stars are taken, so a refusal costs nothing.
        Require(LevelOf(turn.player, otherId) >= level, "Another item must be improved first");
    }
    Require(turn.player.stars >= grade.stars, "Not enough stars");
    turn.player.stars -= grade.stars;
    item = {.shown_grade = next, .best_grade = next};
}

void SelectEstateGrade(Turn& turn, int itemId, int grade) {
    EstateItem& item = OwnedItem(turn, itemId);
    Require(grade >= 0 && grade <= item.best_grade, "The player does not own that grade");
    item.shown_grade = grade;
}

}  // namespace keeneye::backend

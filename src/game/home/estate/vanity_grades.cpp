/*
 * Answers questions about an item's grades and their costs by searching the records, without
 * changing them. The grade and cost lookups return pointers into the record passed in, so a result
 * must not outlive it. Affordability and required items are judged by the current content.
 */
#include "game/home/estate/vanity_grades.h"

#include <algorithm>

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/ui/kit/kit.h"

namespace keeneye {

const VanityGrade* FindGrade(const VanityData& item, int gradeIndex) {
    const auto found = std::ranges::find(item.Grades, gradeIndex, &VanityGrade::GradeIndex);
    return found == item.Grades.end() ? nullptr : &*found;
}

// The list need not be sorted: if grades 3 and 2 are not owned, in that order, 2 wins. Null means
// that every grade is owned, or that there are none.
const VanityGrade* NextGrade(const VanityData& item) {
    const VanityGrade* next = nullptr;
    for (const VanityGrade& grade : item.Grades) {
        if (!grade.IsOwned && (!next || grade.GradeIndex < next->GradeIndex)) next = &grade;
    }
    return next;
}

int OwnedGradeCount(const VanityData& item) {
    return static_cast<int>(std::ranges::count_if(item.Grades, &VanityGrade::IsOwned));
}

SpritePtr IconOfGrade(const VanityGrade* grade) {
    return grade ? kit::SpriteOf(grade->IconResId) : nullptr;
}

const VanityGradeCost* FindCost(const VanityGrade& grade, VanityGradeCostType type) {
    const auto found = std::ranges::find(grade.GradeCosts, type, &VanityGradeCost::CostType);
    return found == grade.GradeCosts.end() ? nullptr : &*found;
}

std::string StarCostText(const VanityGrade& grade) {
    if (const auto* stars = FindCost(grade, VanityGradeCostType::Stars)) return std::to_string(stars->Value);
    Entry::LogFormat(LogErrorType::Warning, "The estate grade {0} has no cost in stars", grade.Title);
    return {};
}

bool HasStarsFor(const VanityGrade& grade) {
    const auto* stars = FindCost(grade, VanityGradeCostType::Stars);
    // A price equal to the player's stars is affordable.
    return !stars || stars->Value <= Entry::Content().Profile.Stars;
}

const VanityData* RequiredItem(const VanityGradeCost& cost) {
    for (const VanityData& item : Entry::Content().Vanity) {
        // The cost names its item by the number of its id, written as text. Comparing as text
        // means that malformed parameters match nothing and need no parsing.
        if (std::to_string(static_cast<int>(item.Id)) == cost.Parameters) return &item;
    }
    return nullptr;
}

}  // namespace keeneye

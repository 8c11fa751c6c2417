/*
 * Reads the tutorial database from a JSON asset and answers lookups on it. ReadAsset starts at the
 * database, whose tutorials in turn hold their stages, and each level has its own FromJson.
 */
#include "game/tutorial/tutorial_database.h"

#include <algorithm>

#include "engine/assets/json_asset.h"

namespace keeneye {

std::string_view NameOf(TutorialType type) {
    switch (type) {
        case TutorialType::None: return "None";
        case TutorialType::FirstMatch: return "FirstMatch";
        case TutorialType::GoldenTree: return "GoldenTree";
        case TutorialType::DailyBonus: return "DailyBonus";
        case TutorialType::FinishTutorial: return "FinishTutorial";
    }
    // Reached by a value outside the enumerators, such as one cast from a number.
    return "unknown";
}

// Null when no stage has that order; with duplicates the first in the list wins. The pointer leads
// into Stages, so it must not outlive a change to that vector.
const TutorialStage* Tutorial::StageOfOrder(int order) const {
    const auto found = std::ranges::find(Stages, order, &TutorialStage::Order);
    return found == Stages.end() ? nullptr : &*found;
}

static void FromJson(const Json& value, TutorialStage& out) {
    json::Read(value, "Id", out.Id);
    json::Read(value, "Order", out.Order);
    json::Read(value, "CompleteType", out.CompleteType);
    json::Read(value, "StartStageOffset", out.StartStageOffset);
    // The keys must match the JSON letter for letter, and some of them start with a small letter.
    json::Read(value, "tutorialLocalizationKeys", out.tutorialLocalizationKeys);
    json::Read(value, "textAppearOffset", out.textAppearOffset);
    json::Read(value, "stepTemplate", out.stepTemplate);
    json::Read(value, "IsHandNeeded", out.IsHandNeeded);
}

static void FromJson(const Json& value, Tutorial& out) {
    json::Read(value, "Title", out.Title);
    json::Read(value, "Order", out.Order);
    json::Read(value, "CompletingType", out.CompletingType);
    json::Read(value, "Type", out.Type);
    json::Read(value, "Category", out.Category);
    json::Read(value, "Stages", out.Stages);
    json::Read(value, "NextTutorial", out.NextTutorial);
    json::Read(value, "NextTutorialDelay", out.NextTutorialDelay);
    json::Read(value, "Enable", out.Enable);
}

static void FromJson(const Json& value, TutorialDatabase& out) {
    json::Read(value, "Tutorials", out.Tutorials);
}

bool ReadAsset(Pack& pack, const std::string& name, TutorialDatabase& out) {
    return ReadJsonAsset(pack, name, out);
}

}  // namespace keeneye

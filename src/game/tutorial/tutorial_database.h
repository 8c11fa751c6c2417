#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.h"

namespace keeneye {

class Pack;

/// The numbers travel to and from the game server.
enum class TutorialType { None = 99, FirstMatch = 100, GoldenTree = 105, DailyBonus = 115, FinishTutorial = 180 };

std::string_view NameOf(TutorialType type);

enum class TutorialStageType {
    None = 99,
    FirstMatch_0_1 = 990,
    FirstMatch_0_2 = 991,
    FirstMatch_0_3 = 992,
    FirstMatch_0_4 = 993,
    FirstMatch_0_5 = 994,
    /// Its end releases the main screen's input lock.
    FirstMatch_0_1_1 = 995,
    FirstMatch_0_1_2 = 996,
    FirstMatch_1 = 1000,
    /// Hints are free in it.
    FirstMatch_2 = 1001,
    FirstMatch_3 = 1002,
    FirstMatch_4 = 1003,
    SecondMatch_0 = 1004,
    SecondMatch_1 = 1005,
    SecondMatch_2 = 1006,
    GoldenTree_1 = 1050,
    GoldenTree_2 = 1051,
    GoldenTree_3 = 1052,
    TutorFinish = 1800,
};

/// How a stage is left.
enum class TutorialStageCompleteType {
    /// By a tap on its step view.
    Step,
    /// By something that the player or the game does.
    Action,
    /// The same, and the next stage then waits for a trigger.
    Trigger,
};

enum class CompletingType { None, StepByStep, IndependedCompliting };

enum class TutorialCategory { None, Match, UI, Vanity, League, Intro, DailyBonus, FullVanityUpgrade, GoldenTree };

/// One thing to read or to do.
struct TutorialStage {
    TutorialStageType Id = TutorialStageType::None;
    /// From 0, without gaps.
    int Order = 0;
    TutorialStageCompleteType CompleteType = TutorialStageCompleteType::Step;
    /// The input is locked for this long before the stage starts.
    Seconds StartStageOffset{0};
    /// The first is the stage's text and its voice line.
    std::vector<std::string> tutorialLocalizationKeys;
    Seconds textAppearOffset{0};
    /// The layout of its step view; empty for a stage without one.
    std::string stepTemplate;
    bool IsHandNeeded = false;
};

/// The stages that teach one feature.
struct Tutorial {
    std::string Title;
    int Order = 0;
    keeneye::CompletingType CompletingType = CompletingType::None;
    TutorialType Type = TutorialType::None;
    TutorialCategory Category = TutorialCategory::None;
    std::vector<TutorialStage> Stages;
    bool IsComplete = false;
    TutorialType NextTutorial = TutorialType::None;
    /// Between the start of this tutorial and that of its first stage.
    Seconds NextTutorialDelay{0};
    bool Enable = true;

    /// Null when there is none.
    const TutorialStage* StageOfOrder(int order) const;
};

/// The authored tutorials, at most one of each type.
struct TutorialDatabase {
    std::vector<Tutorial> Tutorials;
};

bool ReadAsset(Pack& pack, const std::string& name, TutorialDatabase& out);

}  // namespace keeneye

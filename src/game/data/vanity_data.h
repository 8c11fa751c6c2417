#pragma once

#include <optional>
#include <string>
#include <vector>

namespace keeneye {

enum class VanityType {
    None,
    House,
    Transport,
    Walkway,
    Garage,
    Fountain,
    River,
    Bridge,
    Pavilion,
    Pet,
    Pool,
    Hedge,
    Barbecue,
    Statue,
    Garden,
    Mailbox,
};

enum class VanityGradeCostType { None, Stars, Additional, VanityLevels };

struct VanityGradeCost {
    VanityGradeCostType CostType = VanityGradeCostType::None;
    int Value = 0;           ///< Stars, or the level that is required.
    std::string Parameters;  ///< For `VanityLevels`, the number of the other item.
};

struct VanityGrade {
    int GradeIndex = 0;
    std::string Title;  ///< A localisation key.
    std::string ResId;
    std::string IconResId;
    bool IsOwned = false;
    std::vector<VanityGradeCost> GradeCosts;
};

/// An item of the estate.
struct VanityData {
    VanityType Id = VanityType::None;
    std::string Title;  ///< A localisation key.
    std::optional<int> LeagueToOpen;
    int CurrentGradeLevel = 0;  ///< The grade that the player has chosen to show.
    bool IsAvailable = false;
    std::vector<VanityGrade> Grades;
};

}  // namespace keeneye

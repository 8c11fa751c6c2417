#pragma once

#include <map>
#include <optional>

#include "engine/core/event.h"
#include "game/data/requests_underway.h"
#include "game/data/user_data.h"

namespace keeneye {

class ILevelDataReadonly;
class IRoundDataReadonly;

/// The state of this run that does not come from the server.
class DynamicData {
public:
    /// Raised after every content or profile pass.
    Event<> OnDataChanged;
    /// The running match and round; null outside one.
    Ref<ILevelDataReadonly> LevelData;
    Ref<IRoundDataReadonly> RoundData;
    /// The golden tree's gold as the home screen shows it.
    std::optional<int> GoldOnTree;
    /// The championship bracket: by round, then by slot.
    std::map<int, std::map<int, UserData>> PastWinners;
    /// The claims and notices that the main screen has sent, for as long as their answers are on the way.
    RequestsUnderway Underway;
    /// The fines offered in this run, by which the server tells one from another.
    int FinesOffered = 0;

    /// Raises `OnDataChanged`, then refreshes the open windows.
    void InvokeDataChanged();
};

}  // namespace keeneye

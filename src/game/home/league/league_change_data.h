#pragma once

namespace keeneye {

enum class LeagueChangePanelType : int { ChangeSuccess = 1, ChangeFail = 2 };

/// The record that the league change popup is opened with.
struct LeagueChangeData {
    LeagueChangePanelType panelType = LeagueChangePanelType::ChangeFail;
};

}  // namespace keeneye

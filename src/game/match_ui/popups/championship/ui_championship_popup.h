#pragma once

#include <vector>

#include "engine/routine/routine.h"
#include "game/match_ui/popups/ui_announcement_popup.h"

namespace keeneye {

class UIChampionshipAnimation;
class UIChampionshipUserView;
class UIStartCountdown;
class WayController;

/// One place of the bracket.
struct ChampionshipViewAndWay {
    Ref<UIChampionshipUserView> View;
    Ref<WayController> Way;
};

/// The knock-out bracket, shown before each round and after a won final. It draws the winners of the other pairs,
/// writes them into `DynamicData::PastWinners`, moves them on, and confirms itself.
///
/// The player is first in every column. Places 2i and 2i + 1 meet, and their winner goes to place i of the next.
class UIChampionshipPopup final : public UIAnnouncementPopup {
public:
    void OnClose() override {}

protected:
    void Build() override;
    void OnInit() override;

private:
    static constexpr int kChampionColumn = 4;

    Routine Play();
    void GenerateWinners();
    void SetIcons();
    void SetStates();
    Routine Move();
    Routine ShowPlayerAndOpponent();
    std::vector<ChampionshipViewAndWay> GetViewsByRound(int round) const;

    std::vector<ChampionshipViewAndWay> _usersViews;
    Ref<UIChampionshipAnimation> _animation;
    Ref<UIStartCountdown> _timer;
    Ref<Node> _confetti;

    int _round = 1;
    std::vector<ChampionshipViewAndWay> _viewsToMove;
};

}  // namespace keeneye

#pragma once

#include <vector>

#include "game/match/match_popups.h"
#include "game/match_ui/popups/ui_announcement_popup.h"

namespace keeneye {

class LocalizedText;
class UIPictureRows;
class UIStartCountdown;
class UIUserResultScore;

/// The standings after a round and, in a dropout, the countdown to the next one.
class UIRoundResultPopup final : public UIAnnouncementPopup, public IRoundResultView {
public:
    Routine ShowEndRound(Ref<IRoundDataReadonly> round) override;
    Routine ShowStartRound(Ref<IRoundDataReadonly> round, RoundResultPopupData conditions) override;
    void OnClose() override {}

protected:
    void Build() override;
    void OnInit() override;

private:
    void PlaceScores(const IRoundDataReadonly& round);
    void SetupConditionsData(const RoundResultPopupData& conditions);
    Routine CloseRanks(std::size_t losers);
    Routine HideDefault(bool isLast);
    Routine HideTournament();

    Ref<Node> _mainCanvasGroup;
    Ref<Node> _back;
    Ref<LocalizedText> _headerText;
    Ref<Node> _userSpawnTransform;
    Ref<Node> _roundStats;
    Ref<LocalizedText> _winnerText;
    Ref<Node> _conditions;
    Ref<LocalizedText> _conditionsRoundProgress, _conditionsRoundPicturesCount, _conditionsRoundDifferencesCount;
    Ref<UIPictureRows> _stageProgresses;
    Ref<UIStartCountdown> _timer;

    /// The columns of those who play on.
    std::vector<Ref<UIUserResultScore>> _scores;
    /// The columns of the rivals who are out, which fade away.
    std::vector<Ref<UIUserResultScore>> _leaving;
    /// Null when the player is out.
    Ref<UIUserResultScore> _playerScore;
};

}  // namespace keeneye

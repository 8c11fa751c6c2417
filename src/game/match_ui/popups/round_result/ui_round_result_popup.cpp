#include "game/match_ui/popups/round_result/ui_round_result_popup.h"

#include <algorithm>

#include "engine/core/unicode.h"
#include "engine/tween/tween.h"
#include "game/data/dynamic_data.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/match/state/game_user.h"
#include "game/match/state/level_state.h"
#include "game/match_ui/popups/round_result/ui_user_result_score.h"
#include "game/match_ui/popups/ui_picture_rows.h"
#include "game/match_ui/popups/ui_start_countdown.h"
#include "game/tutorial/ui_tutorial_element.h"
#include "game/ui/localized_text.h"

namespace keeneye {
namespace {

constexpr Seconds kBeat = 1.5s;  // The standings move on in steps of this length.
constexpr Seconds kSlideTime = 0.75s, kExitTime = 1s, kPanelFade = 0.3s;
/// A panel that drops away has gone for what follows once its top is this close to the screen's lower edge. It is
/// still in view then, so that the frames that the next popup holds back while it gets ready show it leaving.
constexpr float kLeavingEdge = 100;
constexpr int kCountdownSeconds = 3;
constexpr float kSpacing = UIUserResultScore::kWidth;

void FadeIn(Node& node, Seconds duration, Seconds delay = 0s) {
    node.SetActive(true);
    node.Alpha = 0;
    tween::Fade(node, 1, duration).SetDelay(delay);
}

/// By result, but with the player first, unless they are last, where the losers stand.
std::vector<GameUser*> ColumnOrder(const IRoundDataReadonly& round) {
    std::vector<GameUser*> users = Standings(round);
    const auto own = std::ranges::find(users, &round.User());
    if (users.end() - own > 1) std::iter_swap(own, users.begin());
    return users;
}

}  // namespace

void UIRoundResultPopup::OnInit() {
    _headerText->SetLocalizationKey(Data<RoundResultPopupData>().Title);
}

Routine UIRoundResultPopup::ShowEndRound(Ref<IRoundDataReadonly> round) {
    const bool isTournament = Entry::DynamicData().LevelData->Data().Type == LevelType::Tournament;
    FadeIn(*_mainCanvasGroup, 0.5s);
    PlaceScores(*round);
    SetupConditionsData(Data<RoundResultPopupData>());
    if (const GameUser* winner = FindParticipant(*round, round->WinnerID())) {
        _winnerText->SetText(
            Format("{0}: {1}", Entry::Locale().Get("round_winner_label"), unicode::Isolated(ShownName(*winner))));
        FadeIn(*_roundStats, kPanelFade);
    }
    const bool playsOn = round->Users().size() > 1 && _playerScore;
    if (playsOn && !_leaving.empty()) StartRoutine(CloseRanks(round->Losers().size()));
    co_await Wait(kBeat);

    if (round->Users().size() > 1) co_await Wait(playsOn ? 2 * kBeat : kBeat);
    co_await (isTournament ? HideTournament() : HideDefault(round->IsLast()));
}

Routine UIRoundResultPopup::CloseRanks(std::size_t losers) {
    // The others move up as the rivals' columns fade, so that no empty place is left beside them.
    co_await WaitUntil([this] {
        return std::ranges::all_of(_leaving,
                                   [](const Ref<UIUserResultScore>& column) { return column->Root().Alpha < 1; });
    });
    // The losers stand last, so the others are in the middle once they have moved by half a column for each.
    const float shift = kSpacing * static_cast<float>(losers) / 2;
    for (const auto& column : _scores) tween::MoveX(*column, column->Root().Position.x + shift, kSlideTime);
}

Routine UIRoundResultPopup::ShowStartRound(Ref<IRoundDataReadonly> round, RoundResultPopupData conditions) {
    _stageProgresses->Show(DifferencesByPicture(round->Data()));
    _roundStats->SetActive(false);
    co_await Wait(0.5s);
    SetupConditionsData(conditions);
    FadeIn(*_timer, kPanelFade);
    co_await _timer->StartCountdown(kCountdownSeconds);
    co_await Wait(kBeat);
    // The round starts now, and its pictures come up beneath the popup as it fades.
    OnConfirm();
}

void UIRoundResultPopup::PlaceScores(const IRoundDataReadonly& round) {
    const std::vector<GameUser*> users = ColumnOrder(round);
    float x = -kSpacing * static_cast<float>(users.size() - 1) / 2;
    for (const GameUser* user : users) {
        const bool failed = std::ranges::count(round.Losers(), user) > 0;
        auto& column = _userSpawnTransform->Add<UIUserResultScore>("column", At(std::exchange(x, x + kSpacing), 0));
        // The columns are there from the first frame, and come in with the rest.
        if (users.size() == 1) {
            column.InitialzieSingle(*user, 0s);
        } else {
            column.InitialzieNonLeagues(*user, failed, 0s);
        }
        if (failed) {
            if (user != &round.User()) _leaving.emplace_back(column);
            continue;
        }
        if (auto* highlight = column.Root().Get<UITutorialElement>()) highlight->Enabled(true);
        _scores.emplace_back(column);
        if (user == &round.User()) _playerScore = column;
    }
}

void UIRoundResultPopup::SetupConditionsData(const RoundResultPopupData& conditions) {
    if (conditions.RoundProgress.empty()) return;
    _conditionsRoundProgress->SetText(conditions.RoundProgress);
    _conditionsRoundDifferencesCount->SetText(std::to_string(conditions.Differences));
    _conditionsRoundPicturesCount->SetText(std::to_string(conditions.PicturesCount));
    FadeIn(*_conditions, kPanelFade);
}

Routine UIRoundResultPopup::HideDefault(bool isLast) {
    // After a lost match nothing would be left but a bare backdrop, so the standings stay until the result covers them.
    if (!isLast || !_playerScore) co_return;
    // The winner's face is the last thing to go.
    _playerScore->MoveAvatarTo(Root());
    co_await tween::Fade(*_mainCanvasGroup, 0, kExitTime);
}

Routine UIRoundResultPopup::HideTournament() {
    const Tween drop = tween::MoveY(*_back, -Root().LocalRect().Size().y, kExitTime).SetEase(Ease::InOutBack);
    const Node& top = *_headerText->Root().Parent();
    const float bottom = Root().WorldRect().Min.y;
    while (drop.IsActive() && top.WorldRect().Max.y > bottom + kLeavingEdge) co_await NextFrame();
}

}  // namespace keeneye

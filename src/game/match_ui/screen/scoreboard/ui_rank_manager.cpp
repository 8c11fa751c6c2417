/*
 * Sorts the registered participants and hands each row its rank, which the row turns into a slide.
 * The layout group and those slides both position the rows, so it is switched off for rankings and
 * on again when rows are removed.
 */
#include "game/match_ui/screen/scoreboard/ui_rank_manager.h"

#include <algorithm>

#include "engine/widgets/layout_group.h"
#include "game/match/state/game_user.h"
#include "game/match_ui/screen/scoreboard/ui_score_element.h"

namespace keeneye {

template <class Key>
void UIRankManager::PlaceBy(Key key) const {
    std::vector<Ref<GameUser>> ranked = _users;
    // Finds of 3, 5, 5 for ids 1, 2, 3 give the keys (-3,1), (-5,2), (-5,3), so id 2 gets rank 0,
    // id 3 rank 1 and id 1 rank 2.
    std::ranges::sort(ranked, {}, [&](const Ref<GameUser>& user) { return std::pair(key(*user), user->ID); });
    for (int rank = 0; const Ref<GameUser>& user : ranked) user->View()->SetRank(rank++);
}

void UIRankManager::Build() {
    // 222 - 196 leaves a gap of 26, which matches the step that SetRank uses.
    _layout =
        Root().AddComponent<LayoutGroup>(Column(-UIScoreElement::OFFSET_BETWEEN_PLACES - UIScoreElement::kSize.y));
}

void UIRankManager::RegisgerUserView(GameUser& user) {
    _users.emplace_back(user);
}

void UIRankManager::UpdateRankings() {
    _layout->SetEnabled(false);
    PlaceBy([](const GameUser& user) { return -user.DifferencesFoundedTotalForCurrentRound(); });
}

void UIRankManager::RemoveView(const std::vector<GameUser*>& usersToRemove) {
    _layout->SetEnabled(true);
    for (const GameUser* leaving : usersToRemove) {
        // Dropped from the list before the row is destroyed, so that PlaceBy below does not reach
        // a row that is gone.
        std::erase_if(_users, [&](const Ref<GameUser>& user) { return user->ID == leaving->ID; });
        if (const Ref<Component> row = leaving->View().As<Component>()) row->Root().Destroy();
    }
    PlaceBy([](const GameUser& user) { return user.ID; });
}

}  // namespace keeneye

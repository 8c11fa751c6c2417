/*
 * Takes the player's coins and the limit from the content, and turns them into a fraction for a
 * progress bar and the name of a picture.
 */
#include "game/home/moneybox/moneybox.h"

#include <algorithm>

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/frame/static_consts.h"

namespace keeneye {

using StaticConsts::MONEY_BOX_INFILL_STEPS;

Moneybox Moneybox::OfPlayer() {
    const Moneybox box{Entry::Content().Profile.BoxCoins, Entry::Content().Balance.BoxCoinLimit};
    if (box.Limit < MONEY_BOX_INFILL_STEPS) {
        Entry::LogFormat(LogErrorType::Warning, "A moneybox limit of {0} is too low for its fill steps", box.Limit);
    }
    return box;
}

float Moneybox::Fill() const {
    return IsFull() ? 1 : static_cast<float>(std::max(Coins, 0)) / static_cast<float>(std::max(Limit, 1));
}

std::string Moneybox::SpriteId() const {
    // Whole coins per step: with 5 steps and a limit of 1000 that is 200, so 450 coins give step
    // 2. A limit below the number of steps gives 0 here, and the fraction is used to avoid
    // dividing by it.
    const int coinsPerStep = Limit / MONEY_BOX_INFILL_STEPS;
    const int step = coinsPerStep > 0 ? Coins / coinsPerStep : static_cast<int>(Fill() * MONEY_BOX_INFILL_STEPS);
    return Format("moneybox_{0}", std::clamp(step, 0, MONEY_BOX_INFILL_STEPS));
}

}  // namespace keeneye

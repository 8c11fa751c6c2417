/*
 * Works out match medals and prices from the balance factors, clamping each product to ten million
 * either way, so that it fits an int.
 */
#include "game/match/amounts.h"

#include <algorithm>
#include <cmath>

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/match/state/level_state.h"

namespace keeneye {

namespace {

constexpr double kLargestAmount = 10'000'000;

int Times(double count, int each) {
    return static_cast<int>(std::clamp(count * each, -kLargestAmount, kLargestAmount));
}

}  // namespace

int MedalsForTime(const ILevelDataReadonly& match, float secondsLeft) {
    // With 12.9 seconds left, a coefficient of 5 and a multiplier of 2, this is 12 * 5 = 60 and
    // then 120.
    const int medals = Times(std::trunc(secondsLeft), Entry::Content().Balance.TimeToMedalConvertationCoefficient);
    return Times(medals, match.MatchScoreMultiplyer());
}

int FinePrice(int finesPaid) {
    return Times(finesPaid + 1, Entry::Content().Balance.MissPenaltyCost);
}

int HintPrice() {
    return Entry::Content().Balance.OpenHintCosts;
}

}  // namespace keeneye

#include "game/soak/knob.h"
#include "game/soak/soak.h"

namespace keeneye {
namespace {

/// Three seeds in a row begin as a new player, a rich one and a broke one.
std::vector<int> Seeds() {
    const int chosen = Knob("KEENEYE_SOAK_SEED", 0);
    return chosen > 0 ? std::vector{chosen} : std::vector{1, 2, 3};
}

using RandomPlay = testing::TestWithParam<int>;

TEST_P(RandomPlay, BreaksNothing) {
    Soak soak{GetParam()};
    soak.Run(1min * Knob("KEENEYE_SOAK_MINUTES", 12));
    EXPECT_GT(soak.MatchesPlayed(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::ValuesIn(Seeds()), testing::PrintToStringParamName());

}  // namespace
}  // namespace keeneye

// The short form of every fuzz target: the same inputs on every run. scripts/fuzz is the long form.

#include <gtest/gtest.h>

#include "fuzz/targets/mutator.h"
#include "fuzz/targets/target.h"

namespace keeneye::fuzz {
namespace {

constexpr int kMostChanges = 4;

using Fuzz = testing::TestWithParam<TargetInfo>;

TEST_P(Fuzz, AcceptsItsSeedsAndSurvivesTheirMutations) {
    const std::unique_ptr<Target> target = GetParam().Make();
    const std::vector<std::string> seeds = target->Seeds();
    for (const std::string& seed : seeds) EXPECT_TRUE(target->Run(seed)) << testing::PrintToString(seed);

    Mutator mutator(seeds, target->Words());
    std::uint32_t dice = 0;
    for (int run = 0; run < GetParam().ShortRuns; ++run) {
        std::string input = seeds[run % seeds.size()];
        for (int change = 0; change <= run % kMostChanges; ++change) input = mutator.Mutate(input, ++dice);
        ASSERT_NO_THROW(target->Run(input)) << testing::PrintToString(input);
    }
}

INSTANTIATE_TEST_SUITE_P(Short, Fuzz, testing::ValuesIn(kTargets),
                         [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace keeneye::fuzz

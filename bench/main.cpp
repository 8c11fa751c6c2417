// Runs the benchmark that is named. scripts/bench runs them all, each in a process of its own.

#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "benchmarks.h"
#include "measure.h"
#include "platform/desktop/heap.h"

int main(int argc, char** argv) try {
    using namespace keeneye::bench;
    const std::map<std::string_view, void (*)()> benchmarks{
        {"busy", BusyFrame}, {"slowest", SlowestFrame},       {"rest", AtRest},          {"launch", Launches},
        {"memory", Memory},  {"undrawn", PlayWithoutDrawing}, {"server", ServerAnswers},
    };
    if (argc != 2 || !benchmarks.contains(argv[1])) throw std::runtime_error("Name one of those in scripts/bench");
    keeneye::platform::KeepHeapLean();
    benchmarks.at(argv[1])();
    // The drivers report errors on the game's console as failures.
    return testing::UnitTest::GetInstance()->Failed() || AnyRowMissed() ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "benchmarks: {}\n", error.what());
    return EXIT_FAILURE;
}

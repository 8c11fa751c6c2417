#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace keeneye::fuzz {

/// One way in for data from outside, with everything that the game or the server then does with it.
class Target {
public:
    virtual ~Target() = default;

    /// Sound inputs to start from, made from the built content and the real server.
    virtual std::vector<std::string> Seeds() = 0;
    /// The dictionary: what the seeds lack and chance would not find.
    virtual std::vector<std::string> Words() const = 0;
    /// Takes any bytes. A finding is a sanitizer's report, a hang or an exception. Answers whether the input was
    /// accepted, which every seed must be: a target that turns everything away finds nothing.
    virtual bool Run(std::string_view input) = 0;
};

std::unique_ptr<Target> MakePacksTarget();
std::unique_ptr<Target> MakeAssetsTarget();
std::unique_ptr<Target> MakeAnswersTarget();
std::unique_ptr<Target> MakeComicsTarget();
std::unique_ptr<Target> MakeTextsTarget();
std::unique_ptr<Target> MakeRequestsTarget();

struct TargetInfo {
    std::string_view Name;
    std::unique_ptr<Target> (*Make)();
    /// How many inputs the short form tries: a few seconds' worth.
    int ShortRuns;
};

inline constexpr TargetInfo kTargets[] = {
    {"packs", MakePacksTarget, 500},   {"assets", MakeAssetsTarget, 150}, {"answers", MakeAnswersTarget, 60},
    {"comics", MakeComicsTarget, 400}, {"texts", MakeTextsTarget, 1000},  {"requests", MakeRequestsTarget, 100},
};

}  // namespace keeneye::fuzz

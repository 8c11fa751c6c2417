// The long form: libFuzzer on one target. Every flag with a single dash is libFuzzer's own.
//
//     fuzzer --list
//     fuzzer --target=assets --seeds=FOLDER FOLDER     writes the seeds into FOLDER, and fuzzes from them
//     fuzzer --target=assets FILE                      runs one input again

#include <algorithm>
#include <fstream>
#include <iostream>
#include <span>

#include "fuzz/targets/mutator.h"
#include "fuzz/targets/target.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace keeneye::fuzz;

struct Campaign {
    explicit Campaign(const TargetInfo& info) : target(info.Make()), mutator(target->Seeds(), target->Words()) {}

    std::unique_ptr<Target> target;
    Mutator mutator;
};

/// libFuzzer's entry points take no context.
Campaign* campaign = nullptr;

std::string_view Flag(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return argument.substr(prefix.size());
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** values) {
    const std::span arguments(*values, *count);
    if (std::ranges::count(arguments, std::string_view("--list")) > 0) {
        for (const TargetInfo& info : kTargets) std::cout << info.Name << '\n';
        std::exit(0);
    }
    const TargetInfo* info = std::ranges::find(kTargets, Flag(arguments, "--target="), &TargetInfo::Name);
    if (info == std::end(kTargets)) {
        std::cerr << "--target= must name one of those that --list shows\n";
        std::exit(2);
    }
    static Campaign only(*info);
    campaign = &only;

    if (const std::string folder(Flag(arguments, "--seeds=")); !folder.empty()) {
        for (int number = 0; const std::string& seed : only.target->Seeds()) {
            std::ofstream(folder + "/seed-" + std::to_string(++number), std::ios::binary) << seed;
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    campaign->target->Run({data, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    // libFuzzer's own changes learn from comparisons, but nearly all of them break JSON, so that gets few.
    const std::string_view input(data, size);
    const unsigned ownOfEight = input.find(" {\"") == input.npos ? 3 : 7;
    if (seed % 8 >= ownOfEight) return LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(data), size, maxSize);
    return campaign->mutator.Mutate(input, seed).copy(data, maxSize);
}

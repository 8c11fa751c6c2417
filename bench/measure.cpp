/*
 * Reads clocks, allocation counts and peak memory for the benchmarks, and prints their rows. Clock
 * readings are all brought to milliseconds. Two things persist between calls: a count for each
 * thread, raised by the replaced operator new below, and a flag that a missed row sets and main
 * turns into a failing exit code.
 */
#include "measure.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>

namespace keeneye::bench {
namespace {

constexpr double kNanosecond = 1e-6;

thread_local std::uint64_t allocations = 0;
bool anyRowMissed = false;

/// The kernel's account of this thread: time on a core, time in the queue for one, and turns.
double TimeInRunQueue() {
    // /proc/thread-self means whichever thread opens it, so each thread keeps its own descriptor.
    // Reading at offset 0 fetches fresh figures each time.
    thread_local const int file = open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    char text[96] = {};
    double queued = 0;
    // A failed read leaves 0, and UndisturbedNow then equals Now.
    if (pread(file, text, sizeof text - 1, 0) > 0) std::sscanf(text, "%*s %lf", &queued);
    return queued * kNanosecond;
}

}  // namespace

double Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Reads the queue time on both sides of the clock and starts over if it changed, so that the two
// belong together. At 500 ms with 20 ms queued it answers 480. Only differences between calls on
// one thread mean anything.
double UndisturbedNow() {
    for (;;) {
        const double queued = TimeInRunQueue(), now = Now();
        if (queued == TimeInRunQueue()) return now - queued;
    }
}

double CpuTime(pid_t process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("The program has ended");
    }
    return static_cast<double>(time.tv_sec * 1'000'000'000 + time.tv_nsec) * kNanosecond;
}

std::uint64_t Allocations() {
    return allocations;
}

double PeakMemory(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
    }
    throw std::runtime_error("The program has ended");
}

void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << 5;
}

double Quantile(std::vector<double> samples, double share) {
    if (samples.empty()) throw std::runtime_error("Nothing was measured");
    std::ranges::sort(samples);
    // Picks a sample without interpolating: of 9, share 0.5 gives index 4, and share 1 gives 9,
    // cut to 8, the largest.
    return samples[std::min(samples.size() - 1, static_cast<std::size_t>(share * static_cast<double>(samples.size())))];
}

void PrintRow(std::string_view what, std::string_view target, std::string_view measured) {
    fmt::print("| {} | {} | {} |\n", what, target, measured);
    std::fflush(stdout);
}

void PrintMissedRow(std::string_view what, std::string_view target, std::string_view measured) {
    PrintRow(what, target, fmt::format("**missed**: {}", measured));
    anyRowMissed = true;
}

bool AnyRowMissed() {
    return anyRowMissed;
}

}  // namespace keeneye::bench

// The other forms of `new` and `delete` lead to these.
void* operator new(std::size_t size) {
    ++keeneye::bench::allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <unistd.h>

// The instruments. Every time is in milliseconds.

namespace keeneye::bench {

double Now();
/// A clock that stands still while this thread is ready to run but other programs have the cores. It does run while
/// the thread waits for a disk or for another thread.
double UndisturbedNow();
/// Of all threads of a process.
double CpuTime(pid_t process);

double TimeOf(auto&& work) {
    const double start = UndisturbedNow();
    work();
    return UndisturbedNow() - start;
}

/// How often this thread has called `operator new`.
std::uint64_t Allocations();

/// The most resident memory, in MiB, since the process began or since `ResetPeakMemory`.
double PeakMemory(pid_t process = getpid());
void ResetPeakMemory();

/// Throws when there are no samples.
double Quantile(std::vector<double> samples, double share);
inline double Median(const std::vector<double>& samples) {
    return Quantile(samples, 0.5);
}

void PrintRow(std::string_view what, std::string_view target, std::string_view measured);
/// Prints a row whose target was missed, saying so, and makes the benchmark end with a failure.
void PrintMissedRow(std::string_view what, std::string_view target, std::string_view measured);
bool AnyRowMissed();

}  // namespace keeneye::bench

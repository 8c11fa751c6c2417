#pragma once

#include <exception>
#include <string>
#include <string_view>

/// The engine's console. Safe on any thread.
namespace keeneye::console {

void Info(std::string_view line);
void Warning(std::string_view line);
/// Errors also reach the crash reports, and fail a test that does not expect them.
void Error(std::string_view line);

/// Runs game code on the engine's behalf: an exception ends that call alone and is logged. False when it threw.
template <class F>
bool Contain(F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Error(std::string("Unhandled exception: ") + error.what());
        return false;
    }
}

}  // namespace keeneye::console

#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace keeneye::builder {

/// Stops the build with a message for the author. A message about a source starts with its file and place.
template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace keeneye::builder

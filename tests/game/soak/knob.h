#pragma once

#include <cstdlib>
#include <string>

namespace keeneye {

/// A whole number from the environment, by which scripts/soak asks for a test's long form.
inline int Knob(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : otherwise;
}

}  // namespace keeneye

#pragma once

#include <string_view>

namespace keeneye::platform {

enum class Severity { Info, Warning, Error };

/// Where log lines go. Safe on any thread.
class Console {
public:
    virtual ~Console() = default;
    virtual void Write(Severity severity, std::string_view line) = 0;
};

}  // namespace keeneye::platform

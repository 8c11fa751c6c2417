#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/core/time.h"

namespace keeneye {

/// One of this build's executables, running with no display or sound until it is killed.
class Victim {
public:
    Victim(const std::string& program, std::vector<std::string> arguments);
    Victim(const Victim&) = delete;
    ~Victim();

    /// The next whole line that it has printed. None when that takes longer than `patience`, or when it is dead and
    /// has nothing more to say.
    std::optional<std::string> ReadLine(Seconds patience);
    /// Sends SIGKILL. False when it had already ended by itself.
    bool Kill();

private:
    pid_t _process = 0;
    int _output = -1;
    std::string _unread;
};

}  // namespace keeneye

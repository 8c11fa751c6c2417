#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/time.h"
#include "game/frame/log_error_type.h"

namespace keeneye {

/// Logs a failure that may come back many times a minute. The first of each kind in a minute is logged as any other
/// line, and so reaches the crash reports; the repeats within that minute go to the console alone.
class FailureLog {
public:
    static constexpr Seconds kQuietSpan = 60s;

    /// `kind` tells apart the failures that are worth a report of their own.
    void Log(LogErrorType type, const std::string& kind, std::string_view line);

private:
    /// Real time of the last report of each kind.
    std::map<std::string, Seconds, std::less<>> _reportedAt;
};

}  // namespace keeneye

/*
 * Sorts failures by kind into full reports and console lines, by the time of each kind's last full
 * report.
 */
#include "game/server/failure_log.h"

#include "engine/core/console.h"
#include "game/frame/entry.h"
#include "game/frame/main_logger.h"

namespace keeneye {

void FailureLog::Log(LogErrorType type, const std::string& kind, std::string_view line) {
    const Seconds now = Time::Real();
    const auto last = _reportedAt.find(kind);
    // Repeats do not prolong the quiet span: after a report at 100 s, a repeat at 159 s stays in
    // the console and one at 160 s is reported.
    if (last == _reportedAt.end() || now - last->second >= kQuietSpan) {
        _reportedAt[kind] = now;
        return Entry::Log(type, line);
    }
    if (MainLogger::Passes(type)) console::Info(line);
}

}  // namespace keeneye

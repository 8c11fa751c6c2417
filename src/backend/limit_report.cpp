/*
 * Writes the first event at once, counts those of the next minute in silence, and adds their
 * number to the next line it writes.
 */
#include "backend/limit_report.h"

#include <fmt/format.h>

namespace keeneye::backend {

void LimitReport::Reached(const Log& log, Seconds now, std::string_view line) {
    const std::scoped_lock lock{_mutex};
    if (_saidAt && now - *_saidAt < kPause) {
        ++_unsaid;
        return;
    }
    if (log)
        log(_unsaid > 0 ? fmt::format("{} And {} more of this kind since the last such line.", line, _unsaid)
                        : std::string{line});
    _saidAt = now;
    _unsaid = 0;
}

}  // namespace keeneye::backend

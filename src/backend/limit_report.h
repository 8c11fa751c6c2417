#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace keeneye::backend {

/// Tells the log that a limit was reached, or that something else that may come in floods happened, at most once a
/// minute, with how often it happened since the line before, so that a flood of refusals or failures is not also a
/// flood of log lines. One to a limit or a kind of failure; it may be shared by threads.
class LimitReport {
public:
    using Log = std::function<void(const std::string& line)>;
    /// Seconds of whatever clock the caller goes by.
    using Seconds = std::chrono::duration<double>;

    static constexpr Seconds kPause = std::chrono::minutes{1};

    void Reached(const Log& log, Seconds now, std::string_view line);

private:
    std::mutex _mutex;
    std::optional<Seconds> _saidAt;
    std::size_t _unsaid = 0;  ///< Reached since `_saidAt`.
};

}  // namespace keeneye::backend

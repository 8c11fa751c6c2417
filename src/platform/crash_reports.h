#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace keeneye::platform {

struct Breadcrumb {
    std::string timestamp;
    std::string message;
};

/// A report that the game makes by hand. What it does not know stays empty.
struct CrashEvent {
    std::string level;
    std::string message;
    std::vector<Breadcrumb> breadcrumbs;
    std::string extra;
    std::string userId;
    std::vector<std::pair<std::string, std::string>> tags;
};

/// Collects what went wrong. Once it has a DSN it reports every console error by itself, with the latest
/// breadcrumbs. Safe on any thread.
class CrashReports {
public:
    virtual ~CrashReports() = default;

    virtual void SetDsn(std::string_view dsn) = 0;
    virtual void AddBreadcrumb(std::string_view message) = 0;
    virtual void CaptureEvent(const CrashEvent& event) = 0;
    virtual void CaptureMessage(std::string_view message) = 0;
};

}  // namespace keeneye::platform

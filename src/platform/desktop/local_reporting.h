#pragma once

#include <atomic>
#include <deque>

#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/console.h"
#include "platform/crash_reports.h"
#include "platform/desktop/local_log.h"

// What a phone would report to others stays in the local log.

namespace keeneye::platform {

/// An event as one line: `name first=text second=1.5`.
std::string DescribeEvent(std::string_view name, const EventParameters& parameters);

class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(LocalLog& log) : _log(log) {}

    void SetCollectionEnabled(bool enabled) override { _enabled = enabled; }
    void LogEvent(std::string_view name, const EventParameters& parameters) override;

private:
    LocalLog& _log;
    std::atomic<bool> _enabled = false;
};

/// Calls every install organic, at once, so that start-up never waits for it.
class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(LocalLog& log) : _log(log) {}

    void Start(std::string_view developerKey, std::string_view applicationId, ConversionListener listener) override;
    void SendEvent(std::string_view name) override;
    void Log(std::string_view label, std::string_view text) override;

private:
    LocalLog& _log;
};

class LocalCrashReports final : public CrashReports {
public:
    static constexpr std::size_t kMaxBreadcrumbs = 100;

    explicit LocalCrashReports(LocalLog& log) : _log(log) {}

    void SetDsn(std::string_view dsn) override;
    void AddBreadcrumb(std::string_view message) override;
    void CaptureEvent(const CrashEvent& event) override;
    void CaptureMessage(std::string_view message) override;

private:
    LocalLog& _log;
    std::mutex _mutex;
    bool _hasDsn = false;
    std::deque<std::string> _breadcrumbs;  ///< Those that no report has carried yet.
};

/// Logs every line. Warnings and errors also go to the terminal, and errors to the crash reports.
class LocalConsole final : public Console {
public:
    LocalConsole(LocalLog& log, CrashReports& crashReports) : _log(log), _crashReports(crashReports) {}

    void Write(Severity severity, std::string_view line) override;

private:
    LocalLog& _log;
    CrashReports& _crashReports;
};

}  // namespace keeneye::platform

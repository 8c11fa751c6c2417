/*
 * Turns analytics events, attribution calls, crash reports and console lines into lines of one
 * shared log. The longest path is that of a console error: it is logged, printed, then handed to
 * the crash reports as an event. Crash reports gather breadcrumbs all the time but write only
 * while a DSN is set.
 */
#include "platform/desktop/local_reporting.h"

#include <cstdio>

#include <fmt/core.h>

namespace keeneye::platform {

std::string DescribeEvent(std::string_view name, const EventParameters& parameters) {
    std::string line(name);
    for (const EventParameter& parameter : parameters) {
        // The lambda is built for each type a parameter can hold, so a number needs no conversion
        // to text beforehand.
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
    }
    return line;
}

void LocalAnalytics::LogEvent(std::string_view name, const EventParameters& parameters) {
    if (_enabled) _log.Write("analytics", DescribeEvent(name, parameters));
}

void LocalAttribution::Start(std::string_view /*developerKey*/, std::string_view /*applicationId*/,
                             ConversionListener listener) {
    // The listener runs before `Start` returns, so whatever it touches must be ready by then.
    if (listener.onConversionData) listener.onConversionData({{"af_status", "Organic"}});
}

void LocalAttribution::SendEvent(std::string_view name) {
    _log.Write("attribution", name);
}

void LocalAttribution::Log(std::string_view label, std::string_view text) {
    _log.Write("attribution", fmt::format("{} {}", label, text));
}

void LocalCrashReports::SetDsn(std::string_view dsn) {
    const std::lock_guard lock(_mutex);
    _hasDsn = !dsn.empty();
}

void LocalCrashReports::AddBreadcrumb(std::string_view message) {
    const std::lock_guard lock(_mutex);
    _breadcrumbs.push_back(AsLogLine(message));
    // Trimmed after the push: the 101st breadcrumb drops the oldest.
    if (_breadcrumbs.size() > kMaxBreadcrumbs) _breadcrumbs.pop_front();
}

void LocalCrashReports::CaptureEvent(const CrashEvent& event) {
    std::string report = fmt::format("[{}] {}", event.level, event.message);
    if (!event.userId.empty()) report += " user=" + event.userId;
    for (const auto& [name, value] : event.tags) report += fmt::format(" {}={}", name, value);
    if (!event.extra.empty()) report += " extra=" + event.extra;

    const std::lock_guard lock(_mutex);
    // Leaves before the clearing below, so the breadcrumbs wait for a report that is written.
    if (!_hasDsn) return;
    _log.Write("crash report", report);
    for (const Breadcrumb& own : event.breadcrumbs) _log.Write("breadcrumb", own.timestamp + " " + own.message);
    // Breadcrumbs of the event's own replace the kept ones in the log, yet the kept ones are
    // cleared either way.
    if (event.breadcrumbs.empty()) {
        for (const std::string& kept : _breadcrumbs) _log.Write("breadcrumb", kept);
    }
    _breadcrumbs.clear();
}

void LocalCrashReports::CaptureMessage(std::string_view message) {
    CaptureEvent({.level = "info", .message = std::string(message)});
}

void LocalConsole::Write(Severity severity, std::string_view line) {
    if (severity == Severity::Info) return _log.Write("info", line);

    const char* level = severity == Severity::Error ? "error" : "warning";
    _log.Write(level, line);
    // The log cleans its own copy of the line, so the terminal's copy is cleaned here.
    std::fprintf(stderr, "%s: %s\n", level, AsLogLine(line).c_str());
    if (severity == Severity::Error) _crashReports.CaptureEvent({.level = level, .message = std::string(line)});
}

}  // namespace keeneye::platform

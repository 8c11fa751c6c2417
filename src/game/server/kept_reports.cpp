#include "game/server/kept_reports.h"

#include "engine/core/json.h"
#include "game/frame/entry.h"
#include "platform/storage.h"

namespace keeneye {
namespace {

constexpr std::string_view kReportsKey = "KeptReports";
/// Damaged reports, one a line, for whoever looks into them: the game reads them no more.
constexpr std::string_view kSetAsideKey = "SetAsideReports";

void SetAside(const std::string& text) {
    Entry::Log(LogErrorType::Warning, "A kept report is damaged, and is set aside: " + text);
    platform::Preferences& preferences = Entry::Preferences();
    const std::string earlier = preferences.GetString(kSetAsideKey);
    preferences.SetString(kSetAsideKey, earlier.empty() ? text : earlier + "\n" + text);
}

/// Null when `entry` is not a report as `Store` writes it.
std::optional<KeptReports::Report> Read(const Json& entry) {
    if (!entry.is_object() || entry.size() != 2) return std::nullopt;
    const Json* path = json::Find(entry, "path");
    const Json* body = json::Find(entry, "body");
    if (!path || !path->is_string() || !body || !body->is_object()) return std::nullopt;
    return KeptReports::Report{.path = path->get<std::string>(), .body = json::Write(*body)};
}

}  // namespace

void KeptReports::Load(const Check& isSound) {
    if (std::exchange(_loaded, true)) return;
    const std::string stored = Entry::Preferences().GetString(kReportsKey);
    if (stored.empty()) return;

    Json list;
    try {
        list = json::Parse(stored);
    } catch (const json::Error&) {
    }
    if (!list.is_array()) {
        SetAside(stored);
    } else {
        for (const Json& entry : list) {
            std::optional<Report> report = Read(entry);
            if (report && isSound(*report)) {
                _reports.push_back(std::move(*report));
            } else {
                SetAside(json::Write(entry));
            }
        }
    }
    Store();
    Entry::Preferences().Save();
}

void KeptReports::Add(Report report) {
    _reports.push_back(std::move(report));
    Store();
    Entry::Preferences().Save();
}

void KeptReports::PopFront() {
    _reports.pop_front();
    Store();
    Entry::Preferences().Save();
}

void KeptReports::Store() const {
    if (_reports.empty()) return Entry::Preferences().DeleteKey(kReportsKey);
    Json list = Json::array();
    for (const Report& report : _reports) list.push_back({{"path", report.path}, {"body", json::Parse(report.body)}});
    Entry::Preferences().SetString(kReportsKey, json::Write(list));
}

}  // namespace keeneye

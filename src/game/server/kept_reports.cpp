#include "game/server/kept_reports.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/engine.h"
#include "game/frame/entry.h"
#include "platform/storage.h"

namespace keeneye {
namespace {

/// Where a game before this one kept them, with the preferences.
constexpr std::string_view kOldReportsKey = "KeptReports";
/// Damaged reports from that place, one a line, for whoever looks into them: the game reads them no more.
constexpr std::string_view kSetAsideKey = "SetAsideReports";

platform::WholeFile& File() {
    return Engine::Current().Platform().keptReports;
}

/// Null when `entry` is not a report as `Store` writes it: a path, a body and, where `mayEarn`, what it has earned.
/// What it has earned is read on its own.
std::optional<KeptReports::Report> Read(const Json& entry, bool mayEarn) {
    if (!entry.is_object()) return std::nullopt;
    const Json* path = json::Find(entry, "path");
    const Json* body = json::Find(entry, "body");
    const Json* then = json::Find(entry, "then");
    if (entry.size() != (then ? 3u : 2u) || !path || !path->is_string() || !body || !body->is_object()) {
        return std::nullopt;
    }
    if (then && (!mayEarn || !then->is_array() || then->empty())) return std::nullopt;
    return KeptReports::Report{.path = path->get<std::string>(), .body = json::Write(*body)};
}

Json Written(const KeptReports::Report& report) {
    Json entry{{"path", report.path}, {"body", json::Parse(report.body)}};
    if (report.then.empty()) return entry;
    Json& then = entry["then"] = Json::array();
    for (const KeptReports::Report& earned : report.then) then.push_back(Written(earned));
    return entry;
}

Json ParsedOrNull(const std::string& text) {
    try {
        return json::Parse(text);
    } catch (const json::Error&) {
        return nullptr;
    }
}

/// A list that a crash cut short, or that a power cut left unwritten, is not.
bool IsWholeList(std::string_view text) {
    return ParsedOrNull(std::string(text)).is_array();
}

/// None when nothing is there.
std::optional<std::string> ReadFromPreferences() {
    platform::Preferences& preferences = Entry::Preferences();
    if (!preferences.HasKey(kOldReportsKey)) return std::nullopt;
    return preferences.GetString(kOldReportsKey);
}

void SetAsideInPreferences(const std::string& text) {
    Entry::Log(LogErrorType::Warning, "A kept report is damaged, and is set aside: " + text);
    platform::Preferences& preferences = Entry::Preferences();
    const std::string earlier = preferences.GetString(kSetAsideKey);
    preferences.SetString(kSetAsideKey, earlier.empty() ? text : earlier + "\n" + text);
}

}  // namespace

void KeptReports::Load(const Check& isSound) {
    if (std::exchange(_loaded, true)) return;
    bool changed = false;
    if (const std::optional<std::string> stored = File().Read(IsWholeList)) {
        if (!TakeIn(ParsedOrNull(*stored), isSound)) {
            Entry::Log(LogErrorType::Warning, "The kept reports were damaged, and are now in " + File().SetAside());
            changed = true;
        }
    }

    if (const std::optional<std::string> older = ReadFromPreferences()) {
        const Json list = ParsedOrNull(*older);
        if (list.is_array()) {
            for (const Json& entry : list) {
                if (!TakeIn(Json::array({entry}), isSound)) SetAsideInPreferences(json::Write(entry));
            }
        } else if (!older->empty()) {
            SetAsideInPreferences(*older);
        }
        changed = true;
    }
    if (!changed) return;
    // The file first: a kill in between leaves a copy in both places, and the server acts on each report once.
    Store();
    Entry::Preferences().DeleteKey(kOldReportsKey);
    Entry::Preferences().Save();
}

bool KeptReports::TakeIn(const Json& list, const Check& isSound) {
    if (!list.is_array()) return false;
    bool isWhole = true;
    const auto readSound = [&](const Json& entry, bool mayEarn) {
        std::optional<Report> report = Read(entry, mayEarn);
        if (!report || !isSound(*report)) {
            isWhole = false;
            return std::optional<Report>();
        }
        return report;
    };
    for (const Json& entry : list) {
        // What a damaged report has earned is never sent either.
        std::optional<Report> report = readSound(entry, true);
        if (!report) continue;
        if (const Json* then = json::Find(entry, "then")) {
            for (const Json& earned : *then) {
                if (std::optional<Report> step = readSound(earned, false)) report->then.push_back(std::move(*step));
            }
        }
        _reports.push_back(std::move(*report));
    }
    return isWhole;
}

void KeptReports::Add(Report report) {
    if (_behind > 0 && !_reports.empty()) {
        _reports.back().then.push_back(std::move(report));
    } else {
        _reports.push_back(std::move(report));
    }
    if (_together > 0) {
        _isUnstored = true;
    } else {
        Store();
    }
}

KeptReports::Together::~Together() {
    if (--_reports._together == 0 && std::exchange(_reports._isUnstored, false)) _reports.Store();
}

bool KeptReports::Holds(std::string_view path) const {
    return std::ranges::any_of(_reports, [path](const Report& report) { return report.path == path; });
}

void KeptReports::PopFront(bool isCredited) {
    std::vector<Report> earned = std::move(_reports.front().then);
    _reports.pop_front();
    if (isCredited) {
        _reports.insert(_reports.begin(), std::make_move_iterator(earned.begin()),
                        std::make_move_iterator(earned.end()));
    }
    Store();
}

void KeptReports::ReleaseHolds() {
    for (Report& report : _reports) report.heldUntil = 0s;
}

bool KeptReports::Release(std::string_view path, Seconds time) {
    bool released = false;
    for (Report& report : _reports) {
        if (report.path != path || report.heldUntil <= time) continue;
        report.heldUntil = time;
        released = true;
    }
    return released;
}

/// A report that could not be written stays in memory, and the next change tries again.
void KeptReports::Store() {
    _isUnstored = false;
    Json list = Json::array();
    for (const Report& report : _reports) list.push_back(Written(report));
    if (!File().Write(json::Write(list) + "\n")) {
        Entry::Log(LogErrorType::Warning, "Cannot save the kept reports; they wait in memory meanwhile");
    }
}

}  // namespace keeneye

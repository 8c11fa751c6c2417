#include "game/frame/sentry_logger.h"

#include "game/frame/entry.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace keeneye {
namespace {

constexpr std::size_t kMaxBreadcrumbs = 100;

}  // namespace

void SentryLogger::Awake() {
    Entry::Services().crashReports.SetDsn(Entry::Settings().crashReportDsn);
}

void SentryLogger::AddBreadcrumb(std::string_view message) {
    Entry::Services().crashReports.AddBreadcrumb(message);
    if (_breadCrumbs.size() == kMaxBreadcrumbs) _breadCrumbs.erase(_breadCrumbs.begin());
    _breadCrumbs.push_back({Format("{0:yyyy-MM-ddTHH\\:mm\\:ss}", Time::Utc()), std::string(message)});
}

void SentryLogger::SendEvent(std::string level, std::string message) {
    platform::CrashEvent event{std::move(level), std::move(message), std::exchange(_breadCrumbs, {}), _detail};
    // JOIN(server): with a login record, set event.userId to its Id and tag the event with the loader's country code.
    Entry::Services().crashReports.CaptureEvent(event);
}

void SentryLogger::SendMessage(std::string_view message) {
    Entry::Services().crashReports.CaptureMessage(message);
}

}  // namespace keeneye

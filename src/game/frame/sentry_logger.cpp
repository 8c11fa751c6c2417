/*
 * Sends breadcrumbs, events and messages on to the crash-report service. Breadcrumbs also go into
 * a local list, which the next event sent by hand takes with it.
 */
#include "game/frame/sentry_logger.h"

#include "game/frame/entry.h"
#include "game/frame/game_initial_loader.h"
#include "game/server/server_manager.h"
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
    // With 100 held, the oldest goes before the new one comes in, so the list runs from oldest to
    // newest and never passes 100.
    if (_breadCrumbs.size() == kMaxBreadcrumbs) _breadCrumbs.erase(_breadCrumbs.begin());
    _breadCrumbs.push_back({Format("{0:yyyy-MM-ddTHH\\:mm\\:ss}", Time::Utc()), std::string(message)});
}

void SentryLogger::SendEvent(std::string level, std::string message) {
    // The exchange empties the list, so the next event carries just what came after this one. The
    // details are copied and stay.
    platform::CrashEvent event{std::move(level), std::move(message), std::exchange(_breadCrumbs, {}), _detail};
    if (const ServerDataOld* login = Entry::Server().ServerData()) {
        event.userId = std::to_string(login->Id);
        event.tags.emplace_back("country_code", Entry::Loader().CountryCode);
    }
    Entry::Services().crashReports.CaptureEvent(event);
}

void SentryLogger::SendMessage(std::string_view message) {
    Entry::Services().crashReports.CaptureMessage(message);
}

}  // namespace keeneye

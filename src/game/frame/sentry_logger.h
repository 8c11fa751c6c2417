#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/frame/main_logger.h"
#include "platform/crash_reports.h"

namespace keeneye {

/// The game's side of the crash-report service: it sets the service up, and keeps the latest breadcrumbs for reports
/// that are sent by hand.
class SentryLogger final : public Component, public ILogger {
public:
    void Log(std::string_view message) override { AddBreadcrumb(message); }
    void AddBreadcrumb(std::string_view message);

    /// Extra text for the events that are sent from now on.
    void SetDetails(std::string detailText) { _detail = std::move(detailText); }
    void SendEvent(std::string level, std::string message);
    void SendMessage(std::string_view message);

protected:
    void Awake() override;

private:
    std::string _detail;
    std::vector<platform::Breadcrumb> _breadCrumbs;
};

}  // namespace keeneye

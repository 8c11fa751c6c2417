#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace keeneye::platform {

struct EventParameter {
    std::string name;
    std::variant<std::string, double> value;
    bool operator==(const EventParameter&) const = default;
};

using EventParameters = std::vector<EventParameter>;

/// Counts what players do. Safe on any thread.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Events are dropped until collection is switched on.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

}  // namespace keeneye::platform

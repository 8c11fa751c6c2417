#pragma once

#include <string_view>

#include "game/frame/log_error_type.h"

namespace keeneye {

/// Takes the breadcrumbs that go with a crash report.
class ILogger {
public:
    virtual void Log(std::string_view message) = 0;

protected:
    virtual ~ILogger() = default;
};

/// Sends each message, by its kind and the remote logging mask, to the console, the breadcrumbs, both or neither.
class MainLogger {
public:
    explicit MainLogger(ILogger& sentryLogger) : _sentryLogger(sentryLogger) {}

    void Log(LogErrorType type, std::string_view message) const;
    /// Whether the remote logging mask lets messages of this kind through.
    static bool Passes(LogErrorType type);

private:
    ILogger& _sentryLogger;
};

}  // namespace keeneye

/*
 * Routes each message by its kind. Warnings, debug and info messages reach the console whatever
 * the mask says, and the mask decides only about their breadcrumb. CriticalError, BaseServerError
 * and NotCriticalError reach the console only when the mask lets them through, and they leave no
 * breadcrumb.
 */
#include "game/frame/main_logger.h"

#include "engine/core/console.h"
#include "game/frame/entry.h"
#include "game/frame/main_config.h"

namespace keeneye {

bool MainLogger::Passes(LogErrorType type) {
    const MainConfig* config = Entry::Config();
    // Without a configuration everything passes. With mask 5, CriticalError (1) and Debug (4) pass
    // and Warning (2) does not.
    return !config || (config->LoggingType & static_cast<int>(type)) != 0;
}

void MainLogger::Log(LogErrorType type, std::string_view message) const {
    const bool wanted = Passes(type);

    switch (type) {
        case LogErrorType::Warning:
        case LogErrorType::Debug:
        case LogErrorType::Info:
            type == LogErrorType::Warning ? console::Warning(message) : console::Info(message);
            if (wanted) _sentryLogger.Log(message);
            break;
        case LogErrorType::CriticalError:
        case LogErrorType::BaseServerError:
        case LogErrorType::NotCriticalError:
            if (wanted) console::Error(message);
            break;
        case LogErrorType::None:
        case LogErrorType::BunleNetworkError: break;
    }
}

}  // namespace keeneye

#pragma once

namespace keeneye {

/// The kind of a log message. The same bits make up the remote logging mask.
enum class LogErrorType : int {
    None = 0,
    CriticalError = 1,
    Warning = 2,
    Debug = 4,
    Info = 8,
    BaseServerError = 16,
    NotCriticalError = 32,
    BunleNetworkError = 64,
};

}  // namespace keeneye

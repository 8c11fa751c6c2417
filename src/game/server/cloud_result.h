/*
 * Turns cloud answers into console lines; a value from ReportFailure means that the operation
 * failed, and an empty optional that it succeeded.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/console.h"
#include "engine/core/format.h"
#include "platform/cloud.h"

namespace keeneye {

/// Writes a console error when a cloud operation did not succeed, and gives the reason.
template <class T>
std::optional<std::string> ReportFailure(const std::string& operation, const platform::CloudResult<T>& result) {
    if (result.outcome == platform::CloudOutcome::Succeeded) return std::nullopt;
    const bool cancelled = result.outcome == platform::CloudOutcome::Cancelled;
    const std::string line = cancelled ? operation + " was cancelled" : operation + " failed: " + result.error;
    console::Error(line);
    // The reason leaves out the operation unless it was cancelled: "Linking" gives "Linking was
    // cancelled", but a failure gives the bare error text.
    return cancelled ? line : result.error;
}

inline std::string SignedInLine(const platform::CloudUser& user) {
    if (user.isAnonymous) return Format("User signed in successfully: {0}", user.id);
    return Format("User signed in successfully: {0} ({1})", user.displayName, user.id);
}

}  // namespace keeneye

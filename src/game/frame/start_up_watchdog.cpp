/*
 * Gathers the failures and waits of the start into one warning. `Report` and a stalled `Watch`
 * mark it as the player's to close, while `WaitForNetwork` puts it up and takes it down by itself.
 * Closing it leads to `Answered`, which runs the collected retries and raises a counter, by which
 * `Watch` sees that the player has answered.
 */
#include "game/frame/start_up_watchdog.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/frame/entry.h"
#include "game/server/server_manager.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "platform/device.h"
#include "platform/services.h"

namespace keeneye {
namespace {

/// Names what on this machine stops the start, and where it is. The connection is to blame only where nothing does.
Warning Message() {
    // The first fault found wins: with a sign-in fault and a local server fault together, the
    // player reads about the sign-in alone.
    if (const auto fault = Entry::Server().SignInFault()) {
        const bool unsaved = fault->kind == platform::CloudFault::Kind::Unsaved;
        return {.titleKey = "warning_label",
                .messageKey = unsaved ? "account_unsaved_description" : "account_unreadable_description",
                .messageArguments = {fault->file, fault->reason}};
    }
    if (const std::string& fault = Entry::Server().LocalServerFault(); !fault.empty()) {
        return {
            .titleKey = "warning_label", .messageKey = "local_server_fault_description", .messageArguments = {fault}};
    }
    if (Entry::Server().LastFailure() == ServerFailure::Unreadable) return {.messageKey = "server_answer_unreadable"};
    return {};
}

}  // namespace

void StartUpWatchdog::Report(Action retry) {
    // This must come before the push: `Show` clears the retries when it opens a new message, and
    // would drop this one.
    AskForAnswer();
    if (retry) _retries.push_back(std::move(retry));
}

Routine StartUpWatchdog::WaitForNetwork() {
    while (!Entry::Services().device.IsNetworkReachable()) {
        Show();
        co_await NextFrame();
    }
    // Another step may have failed during the wait. Its message has to stay, since its retry runs
    // on the answer.
    if (_message.IsAlive() && !_needsAnswer) _message->Close();
}

Routine StartUpWatchdog::Watch(std::function<std::optional<float>()> progress, Seconds patience) {
    float furthest = 0;
    Seconds stillSince = Time::Real();
    for (int answers = _answers;; co_await NextFrame()) {
        const std::optional<float> now = progress();
        if (now && *now >= 1) co_return;
        // Only a new high counts as movement. After 0.4, a fall to 0.2 and a climb back to 0.4
        // leave the clock running.
        if (!now || *now > furthest || answers != _answers || IsAnotherPopupUp()) {
            furthest = std::max(furthest, now.value_or(0));
            stillSince = Time::Real();
            answers = _answers;
        } else if (Time::Real() - stillSince >= patience && !(_needsAnswer && _message.IsAlive())) {
            AskForAnswer();
        }
    }
}

void StartUpWatchdog::Show() {
    // An open message keeps the text it was opened with, even if a different fault has come up
    // since.
    if (_message.IsAlive()) return;
    // Whatever took the last one away without an answer (a reload) took its steps with it.
    _retries.clear();
    _needsAnswer = false;
    const Action answered = Guarded([this] { Answered(); });
    Warning message = Message();
    // Both ways of closing count as the answer, so cancelling runs the retries too.
    message.onConfirm = message.onCancel = answered;
    _message = ShowWarning(std::move(message));
}

/// The player is to close the message, so nothing may lock the input under it.
void StartUpWatchdog::AskForAnswer() {
    Show();
    _needsAnswer = true;
    Entry::UI().Lock(false);
}

void StartUpWatchdog::Answered() {
    ++_answers;
    // Cleared before the retries run, because one that fails at once may set it again through
    // `Report`.
    _needsAnswer = false;
    // The list is swapped out first, so a retry that reports again adds to a fresh list and not to
    // the one being walked.
    for (const Action& retry : std::exchange(_retries, {})) retry();
}

bool StartUpWatchdog::IsAnotherPopupUp() const {
    return std::ranges::any_of(Entry::Popups().CurrentPopups(),
                               [this](const Ref<UIBasePopup>& popup) { return popup.Get() != _message.Get(); });
}

}  // namespace keeneye

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/json_fwd.h"
#include "engine/core/object.h"
#include "game/server/backoff.h"

namespace keeneye {

enum class RequestType { get, post };

/// A request to the game server, with what becomes of its answer.
struct ProcessQueueData {
    RequestType type = RequestType::get;
    std::string path;
    std::string body;
    /// Reads the answer into its record, or throws `json::Error`, and gives the step that acts on the record.
    std::function<Action(const Json& answer)> read;
    Action onFailed;
    /// The body and the answer hold tokens, and stay out of every log.
    bool isSecret = false;
    /// False for the steps up to signing in.
    bool needsSession = true;
    /// A report that is kept until the server has answered it.
    bool isKept = false;
    /// How long a GET that nobody waits for pauses before it goes out again.
    Backoff retry;
    /// Set when the queue fires the request; it frees the queue for the next one.
    Action requestEndedCallback;
    /// Lets the sender count the requests that are not over yet.
    std::shared_ptr<void> ticket;
};

/// Lets requests go one at a time, in order. One that has not ended holds up the next for a few seconds only.
class QueueResolver : public Object {
public:
    void AddToQueue(ProcessQueueData data) { _mainQueue.push_back(std::move(data)); }
    /// Empties the queue, and gives back what was waiting.
    std::deque<ProcessQueueData> Reset() { return std::exchange(_mainQueue, {}); }
    bool IsEmpty() const { return _mainQueue.empty(); }

    /// The request to fire now, when one is due.
    std::optional<ProcessQueueData> TakeNext();

private:
    std::deque<ProcessQueueData> _mainQueue;
    bool _isSendingNow = false;
    std::int64_t _startSendingUtc = 0;
    unsigned _firedCount = 0;
};

}  // namespace keeneye

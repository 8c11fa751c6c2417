/*
 * Builds POSTs whose answers need no more than the envelope. Always rests on WithFlag and drops
 * the flag, while OnSuccess goes through Handled, so a refusal there runs `onFailed`.
 */
#include "game/server/requests.h"

#include "game/server/response_handlers.h"

namespace keeneye::requests {

// A refusal reaches `callback` as false and does not run `onFailed`, which goes into the request
// alone.
ProcessQueueData WithFlag(std::string path, const Json& body, std::function<void(bool)> callback, Action onFailed) {
    const auto onAnswer = [callback = std::move(callback)](const VoidResponse& answer) {
        if (answer.IsSuccess()) answer.ParseProfile();
        Call(callback, answer.IsSuccess());
    };
    return Post<VoidResponse>(std::move(path), body, onAnswer, std::move(onFailed));
}

ProcessQueueData OnSuccess(std::string path, const Json& body, Action callback, Action onFailed) {
    const auto handler = [=](const VoidResponse& answer) { BaseEventHandler(answer, callback); };
    return Handled(std::move(path), body, handler, onFailed);
}

ProcessQueueData Always(std::string path, const Json& body, Action callback, Action onFailed) {
    return WithFlag(std::move(path), body, [=](bool) { Call(callback); }, std::move(onFailed));
}

}  // namespace keeneye::requests

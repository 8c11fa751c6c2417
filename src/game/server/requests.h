#pragma once

// How the server client's own files put a request together. Slow to compile: keep it out of headers.

#include "engine/core/json.h"
#include "game/server/queue_resolver.h"
#include "game/server/responses.h"

namespace keeneye::requests {

/// Calls a callback that may be absent.
template <class Callback, class... Arguments>
void Call(const Callback& callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}

template <class Response>
using Handler = std::function<void(const Response&)>;

/// A GET whose answer goes to `onAnswer`, whatever its status.
template <class Response>
ProcessQueueData Get(std::string path, Handler<Response> onAnswer, Action onFailed) {
    const auto read = [onAnswer = std::move(onAnswer)](const Json& answer) -> Action {
        return [onAnswer, response = json::As<Response>(answer)] { onAnswer(response); };
    };
    return {.path = std::move(path), .read = read, .onFailed = std::move(onFailed)};
}

template <class Response>
ProcessQueueData Post(std::string path, const Json& body, Handler<Response> onAnswer, Action onFailed) {
    ProcessQueueData request = Get<Response>(std::move(path), std::move(onAnswer), std::move(onFailed));
    request.type = RequestType::post;
    request.body = json::Write(body);
    return request;
}

/// Hands an answer with status 0 to `onSuccess`, and counts any other as a failure.
template <class Response>
Handler<Response> UnlessRefused(Handler<Response> onSuccess, Action onFailed) {
    return [onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)](const Response& answer) {
        answer.IsSuccess() ? onSuccess(answer) : Call(onFailed);
    };
}

/// A POST that has a handler of its own for status 0.
template <class Response = VoidResponse>
ProcessQueueData Handled(std::string path, const Json& body, std::type_identity_t<Handler<Response>> onSuccess,
                         const Action& onFailed) {
    return Post(std::move(path), body, UnlessRefused(std::move(onSuccess), onFailed), onFailed);
}

inline Json OrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

// The three rules for an answer. Each parses the profile first when the status is 0.

/// The callback learns whether the status was 0.
ProcessQueueData WithFlag(std::string path, const Json& body, std::function<void(bool)> callback, Action onFailed);
/// The callback runs for status 0 only.
ProcessQueueData OnSuccess(std::string path, const Json& body, Action callback, Action onFailed);
/// The callback runs for every answer that could be read.
ProcessQueueData Always(std::string path, const Json& body, Action callback, Action onFailed);

}  // namespace keeneye::requests

#include "game/server/requests.h"

namespace keeneye::requests {

ProcessQueueData WithFlag(std::string path, const Json& body, std::function<void(bool)> callback, Action onFailed) {
    const auto onAnswer = [callback = std::move(callback)](const BaseResponse& answer) {
        if (answer.IsSuccess()) answer.ParseProfile();
        Call(callback, answer.IsSuccess());
    };
    return Post<BaseResponse>(std::move(path), body, onAnswer, std::move(onFailed));
}

ProcessQueueData OnSuccess(std::string path, const Json& body, Action callback, Action onFailed) {
    return WithFlag(std::move(path), body, [=](bool success) { Call(success ? callback : onFailed); }, onFailed);
}

ProcessQueueData Always(std::string path, const Json& body, Action callback, Action onFailed) {
    return WithFlag(std::move(path), body, [=](bool) { Call(callback); }, std::move(onFailed));
}

}  // namespace keeneye::requests

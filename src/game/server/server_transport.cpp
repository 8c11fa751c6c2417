// The server client's state, its queue and its transfers.

#include "engine/core/console.h"
#include "engine/routine/web_request.h"
#include "engine/tween/tween.h"
#include "game/data/content.h"
#include "game/frame/async_util.h"
#include "game/frame/entry.h"
#include "game/frame/main_config.h"
#include "game/frame/start_up_watchdog.h"
#include "game/server/auth_manager.h"
#include "game/server/requests.h"
#include "game/server/server_manager.h"
#include "platform/device.h"
#include "platform/services.h"

namespace keeneye {
namespace {

using requests::Call;

constexpr int kUnauthorized = 401;
constexpr int kServiceUnavailable = 503;
constexpr int kFirstClientError = 400;
constexpr int kFirstServerError = 500;

bool IsPost(const ProcessQueueData& request) {
    return request.type == RequestType::post;
}

std::string FireLine(const ProcessQueueData& request, std::string_view stage) {
    return (IsPost(request) ? "Post " : "Get ") + std::string(stage) + " " + request.path;
}

/// No answer came from the account's side: a proxy or the server itself failed, or there was no session yet.
bool IsUnanswered(const HttpResponse& answer) {
    return answer.IsNetworkError() || answer.status >= kFirstServerError || answer.status == kUnauthorized;
}

/// Whether the server says that it has acted on the request: an answer without a status has the status 0.
bool IsCredited(const Json& answer) {
    const Json* status = answer.is_object() ? json::Find(answer, "status") : nullptr;
    return !status || *status == 0;
}

/// What the player is told of a request that failed on its way or was answered with an HTTP error.
ServerFailure WhyFailed(const ProcessQueueData& request, const HttpResponse& answer) {
    // The server answered, and it was no. A redirect is more often a network's sign-in page than the server.
    if (answer.status >= kFirstClientError && answer.status < kFirstServerError && answer.status != kUnauthorized) {
        return ServerFailure::Refused;
    }
    // A request that never left, or that a server says it is unavailable for, has done nothing.
    const bool mayHaveActed =
        IsPost(request) && answer.wasSent && IsUnanswered(answer) && answer.status != kServiceUnavailable;
    return mayHaveActed ? ServerFailure::AnswerLost : ServerFailure::NoConnection;
}

/// The built-in server says in its failures what on this machine made them.
std::string LocalFault(const std::string& body) {
    try {
        const Json answer = json::Parse(body);
        const Json* fault = answer.is_object() ? json::Find(answer, "local_fault") : nullptr;
        return fault && fault->is_string() ? fault->get<std::string>() : "";
    } catch (const json::Error&) {
        return {};
    }
}

HttpRequest Authorized(std::string url, const std::string& token) {
    HttpRequest request{.url = std::move(url), .headers = {{"Content-Type", "application/json"}}};
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    return request;
}

}  // namespace

ServerManager::ServerManager() : _waitingPosts(std::make_shared<bool>()), _waitingProfiles(std::make_shared<bool>()) {}

ServerManager::~ServerManager() = default;

void ServerManager::Init() {
    if (_serverData && !_serverData->AccessToken.empty()) _lastSession = {URL, _serverData->AccessToken};
    _serverData.emplace();
    Entry::Log(std::string("Server type: ") + (ServerType == ServerURL::Test ? "Test" : "Production"));
    Clear();
    const MainConfig* config = Entry::Config();
    if (config && (config->ServerType == ServerURL::Production || config->ServerType == ServerURL::Test)) {
        ServerType = config->ServerType;
        URL = config->GetServerUrl();
    }
    Status = ServerManagerStatus::Inited;
    _queueResolver = std::make_shared<QueueResolver>();
    StartRoutine(Pump(_queueResolver));
    _kept.Load(IsWholeReport);
    if (!_keptSender.IsRunning()) _keptSender = StartRoutine(KeepSending());
}

void ServerManager::Clear() {
    Status = ServerManagerStatus::Idle;
    _authManager = std::make_shared<AuthManager>(Entry::Services().cloud, Entry::Services().gameServices);
}

UtcTime ServerManager::Time() const {
    return Entry::Content().Profile.UtcNow();
}

bool ServerManager::FacebookAuthorized() const {
    return _authManager && _authManager->IsAuth;
}

Routine ServerManager::MakeRequest(std::string url, std::function<void(const HttpResponse&)> onSuccess, Action onFail) {
    const HttpResponse answer =
        co_await WebRequest(Authorized(std::move(url), _serverData ? _serverData->AccessToken : ""));
    if (!answer.IsNetworkError()) {
        Call(onSuccess, answer);
        co_return;
    }
    Entry::Log(LogErrorType::CriticalError, "There is no internet connection");
    Entry::Watchdog().Report(std::move(onFail));
}

bool ServerManager::CheckInternetConnection(const ProcessQueueData& request) {
    if (_queueResolver && Entry::Services().device.IsNetworkReachable()) return true;
    Fail(request.onFailed);
    return false;
}

void ServerManager::Send(ProcessQueueData request) {
    if (CheckInternetConnection(request)) AddToQueue(std::move(request));
}

void ServerManager::AddToQueue(ProcessQueueData request) {
    if (!_queueResolver) return Fail(request.onFailed);
    if (IsPost(request)) request.ticket = _waitingPosts;
    _queueResolver->AddToQueue(std::move(request));
}

/// In the next frame, so that a caller never hears of the failure before it has finished setting up its wait.
void ServerManager::Fail(Action onFailed) {
    _lastFailure = ServerFailure::NoConnection;
    if (onFailed) tween::After(*this, 0s, std::move(onFailed)).InRealTime();
}

/// A queue that `Init` has replaced still sends what it holds.
Routine ServerManager::Pump(std::shared_ptr<QueueResolver> queue) {
    while (queue == _queueResolver || !queue->IsEmpty()) {
        if (std::optional<ProcessQueueData> request = queue->TakeNext()) {
            const bool showsBody = IsPost(*request) && !request->isSecret;
            console::Info(FireLine(*request, "fire") + (showsBody ? " " + request->body : ""));
            StartRoutine(Transfer(std::move(*request)));
        }
        co_await NextFrame();
    }
}

Routine ServerManager::Transfer(ProcessQueueData request) {
    HttpRequest http = Authorized(URL + request.path, request.needsSession ? SessionToken() : _serverData->AccessToken);
    if (IsPost(request)) http.method = HttpRequest::Method::Post;
    http.body = request.body;
    const HttpResponse answer = co_await WebRequest(std::move(http));
    co_await NextFrame();

    if (!IsError(request, answer)) {
        _localServerFault.clear();
        HandleAnswer(request, answer.body);
    } else if (request.isKept && IsUnanswered(answer)) {
        KeptFailed();
    } else if (request.isKept) {
        KeptAnswered(false);
        Call(request.onFailed);
    } else if (IsPost(request) || request.onFailed) {
        GiveUp(request, WhyFailed(request, answer));
    } else {
        const Seconds pause = request.retry.Next();
        AsyncUtil::Execute(TransferAfter(pause, std::move(request)));
    }
}

Routine ServerManager::TransferAfter(Seconds pause, ProcessQueueData request) {
    co_await WaitRealtime(pause);
    co_await Transfer(std::move(request));
}

/// A reload signs in anew. Until it has, what is left over from before goes out on the old session.
const std::string& ServerManager::SessionToken() const {
    const std::string& current = _serverData->AccessToken;
    return current.empty() && _lastSession.url == URL ? _lastSession.token : current;
}

bool ServerManager::IsError(const ProcessQueueData& request, const HttpResponse& answer) {
    if (answer.status == kServiceUnavailable) {
        for (ProcessQueueData& dropped : _queueResolver->Reset()) {
            dropped.isKept ? KeptFailed() : Fail(std::move(dropped.onFailed));
        }
    } else if (answer.Failed()) {
        _localServerFault = answer.status >= kFirstServerError ? LocalFault(answer.body) : "";
        const std::string kind = answer.IsHttpError() ? "HTTP" : "Network";
        _failureLog.Log(LogErrorType::BaseServerError,
                        answer.IsHttpError() ? Format("HTTP {0}", answer.status) : kind + " " + answer.error,
                        Format("Encounted {0} error: {1} Response = {2} URL = {3}", kind, answer.error,
                               ForLog(request, answer.body), URL + request.path));
    }
    return answer.Failed();
}

void ServerManager::HandleAnswer(const ProcessQueueData& request, const std::string& text) {
    Action step;
    int status = 0;
    bool isCredited = false;
    try {
        const Json answer = text.empty() ? Json() : json::Parse(text);
        if (!answer.is_null()) step = request.read(answer);
        isCredited = IsCredited(answer);
        if (step) json::Read(answer, "status", status);
    } catch (const json::Error& error) {
        Entry::Log(LogErrorType::BaseServerError,
                   IsPost(request) ? "Json parsing error " + request.path + " : " + ForLog(request, text)
                                   : Format("Json parsing error. path={0}, message={1}", request.path, error.what()));
    }
    if (!step) return request.isKept ? KeptFailed() : GiveUp(request, ServerFailure::Unreadable);
    if (IsPost(request)) ++_postsAnswered;
    if (request.isKept) KeptAnswered(isCredited);

    if (request.requestEndedCallback) console::Info(FireLine(request, "fire ended"));
    // A refusal fails the request in the step.
    if (status != 0) _lastFailure = ServerFailure::Refused;
    if (console::Contain(step)) return Call(request.requestEndedCallback);
    _lastFailure = ServerFailure::Unreadable;
    Call(request.onFailed);
}

/// The server may well have acted on a report whose answer was lost, and then only its profile tells.
void ServerManager::GiveUp(const ProcessQueueData& request, ServerFailure why) {
    _lastFailure = why;
    if (IsPost(request)) SyncNow();
    Call(request.onFailed);
}

/// An answer's text without its secrets. An error page may well echo the request's headers.
std::string ServerManager::ForLog(const ProcessQueueData& request, std::string answerText) const {
    constexpr std::string_view kHidden = "(hidden)";
    if (request.isSecret) return std::string(kHidden);
    const std::string& token = SessionToken();
    if (token.empty()) return answerText;
    for (auto at = answerText.find(token); at != std::string::npos; at = answerText.find(token, at + kHidden.size())) {
        answerText.replace(at, token.size(), kHidden);
    }
    return answerText;
}

}  // namespace keeneye

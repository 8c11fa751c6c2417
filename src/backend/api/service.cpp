/*
 * Answers the game's requests, from configuration and packs to sign-in and play. Handle turns
 * exceptions into answers, and Route picks the code for a path. What needs the store goes through
 * Stored, which runs it under the mutex and lets requests that arrive together share one
 * transaction. Such work returns a Finish, a function that makes the answer after the mutex is
 * released, so it may use only what it holds itself or what does not change. No successful answer
 * leaves Stored before the commit.
 */
#include "backend/api/service.h"

#include <cctype>
#include <exception>
#include <optional>

#include <fmt/format.h>

#include "backend/api/request_body.h"
#include "backend/domain/account.h"
#include "version.h"

namespace keeneye::backend {
namespace {

constexpr std::string_view kConfigFolder = "/Configs/Production/CorvaneVudeVorEravazezarAndroid/";
constexpr std::string_view kConfigFile = "/main_config.json";
// Holds the version, so packs are served only to a game of the same version. Another version's
// path ends in a 404.
const std::string kPacksFolder = fmt::format("/packs/android-{}/", kVersion);
constexpr std::string_view kBearer = "Bearer ";

// The game's own status, sent in the body besides the HTTP one. A move that the rules refuse comes
// as HTTP 200 with kFailure.
constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kContentVersion = 1;
/// The game's logging mask: critical, server and other errors.
constexpr int kLogAllErrors = 1 | 16 | 32;
/// The most requests that one transaction takes in.
constexpr std::size_t kGroupMost = 32;

Response Answer(const Json& object, HttpStatus status = HttpStatus::Ok) {
    // By default dump throws on text that is not valid UTF-8. With `replace` the bad bytes become
    // replacement characters and the answer still goes out.
    return {.body = object.dump(-1, ' ', false, Json::error_handler_t::replace), .status = status};
}

/// An answer that was made whole under the mutex.
std::function<Response()> Ready(Response response) {
    // The response is moved out, so the function can be called only once.
    return [response = std::move(response)]() mutable { return std::move(response); };
}

Response Failure(HttpStatus status, const char* message) {
    return Answer({{"status", kFailure}, {"error_message", message}}, status);
}

/// The error, and what it was made from.
std::string Explained(const std::exception& error) {
    try {
        // Does nothing when the error has no cause inside, and the text below is returned. An
        // error A made from B made from C gives "A: B: C".
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        return fmt::format("{}: {}", error.what(), Explained(cause));
    }
    return error.what();
}

void RequireMethod(const Request& request, Method method) {
    if (request.method != method) throw HttpError{HttpStatus::MethodNotAllowed, "Wrong method"};
}

/// Events are acknowledged and not kept. The answer has no profile: one comes for every difference found.
Response AcknowledgeEvent(const RequestBody& body) {
    // Read for the check alone: an event without a type is refused.
    body.Text("type");
    body.AllowObject("ep");
    return Answer({{"status", kSuccess}});
}

/// Without a closing slash.
std::string CheckedPublicUrl(std::string url) {
    // An empty address is allowed and means that none was set. MainConfig then uses the host of
    // each request.
    if (!url.empty() && !IsPublicUrl(url)) {
        throw std::runtime_error{fmt::format("The public address \"{}\" is not an http or https address.", url)};
    }
    while (url.ends_with('/')) url.pop_back();
    // The closing slashes are gone by now because MainConfig appends "/packs/", which brings its
    // own.
    return WithSchemeInSmallLetters(std::move(url));
}

}  // namespace

Service::Service(ServerOptions options)
    : _options{std::move(options)},
      _content{LoadContent(_options.content_dir, _options.rules_patch)},
      _publicUrl{CheckedPublicUrl(_options.public_url)},
      _store{_options.data_dir, _options.sync_to_disk},
      _random{_options.seed},
      _limits{_options.limits, _options.log} {
    // The clock is called without a further check on each turn and in reports, so a service
    // without one must not come into being. The log may be missing.
    if (!_options.now) throw std::runtime_error{"The server was given no clock."};
    if (_store.FoundEmptyFile() && _options.log) {
        _options.log(fmt::format("{}/server.db was an empty file, so it has been made a new database with no accounts.",
                                 _options.data_dir));
    }
}

Response Service::Handle(const Request& request) {
    // The order of the handlers matters: HttpError is a std::exception too, and would be reported
    // as a failure of the server if the general handler came first.
    try {
        return Route(request);
    } catch (const Refusal& refusal) {
        return Failure(HttpStatus::Ok, refusal.what());
    } catch (const HttpError& error) {
        return Failure(error.status, error.what());
    } catch (const std::exception& error) {
        // A full disk fails every request that would write.
        _failureReport.Reached(_options.log, LimitReport::Seconds(_options.now()),
                               fmt::format("The server failed to answer {}: {}", request.path, Explained(error)));
        // Unless the options ask for local faults to be named, the caller learns only that
        // something failed, and the cause goes to the log.
        if (!_options.names_local_faults)
            return Failure(HttpStatus::InternalError, "The server failed; its log says why");
        // The details are for the log.
        std::string fault =
            fmt::format("{} (in {}/server.db). It has been left as it is.", error.what(), _options.data_dir);
        // The cast is needed because toupper is undefined for a negative char.
        fault[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(fault[0])));  // SQLite's begin small
        return Answer({{"status", kFailure}, {"error_message", "The server failed"}, {"local_fault", fault}},
                      HttpStatus::InternalError);
    }
}

// Works on the newest account and goes through Stored like a request, so it does not clash with
// players who are being served. Exceptions reach the caller as they are, since Handle is not
// involved.
void Service::EditPlayer(const std::function<void(Player&)>& edit) {
    Stored([&] {
        const auto account = _store.NewestAccount();
        if (!account) throw std::runtime_error{"Nobody has signed in yet."};
        Player player = _store.Load(*account);
        edit(player);
        _store.Save(player);
        return Ready({});
    });
}

// One transaction shared by requests that arrive close together, so that they pay for one commit
// between them. Its members hold it by shared_ptr, since they still read the outcome after the
// service has let go of it.
struct Service::Group {
    explicit Group(Store& store) : transaction{store.Begin()} {}

    Database::Transaction transaction;
    std::size_t members = 0;
    /// Waited on without the service's mutex, which the next transaction is gathered under meanwhile.
    std::atomic<bool> done = false;
    // Set before `done` and read only after it, which is what makes reading it without the mutex
    // correct.
    std::exception_ptr failure;
};

// Runs the work as one member of a group. Say A, B and C arrive together: A does its work, sees
// that others are coming, releases the mutex and waits. B does the same. C finds nobody behind it,
// commits for all three and wakes the others. If the commit fails, all three get the failure,
// because none of their changes were kept.
Response Service::Stored(const std::function<Finish()>& work) {
    // Counted before the mutex is asked for, so that the request now inside can see that another
    // will follow and may leave the commit to it. Counted any later, a member might commit too
    // early and the group would stay small.
    ++_arriving;
    std::unique_lock lock{_mutex};
    // Lowered under the mutex, so the count read below never includes this request itself.
    --_arriving;
    if (!_group) _group = std::make_shared<Group>(_store);
    // A copy of its own, because _group is dropped, and may be replaced, while this request waits.
    const std::shared_ptr<Group> group = _group;
    ++group->members;

    Finish finish;
    std::exception_ptr refused;
    try {
        // An inner transaction for this request alone. If the work throws, it ends without a
        // commit and takes back only this request's changes; those of the other members stay.
        auto part = _store.Begin();
        finish = work();
        part.Commit();
    } catch (...) {
        // Kept and not thrown on, because this request may be the one that has to commit for those
        // already waiting.
        refused = std::current_exception();
    }

    // The last to come commits for all, and so does the one whose failure cost the whole transaction.
    std::optional<Response> answer;
    std::exception_ptr unfinished;
    // After some failures, such as a full disk, SQLite may roll back the outer transaction as
    // well. The work of every earlier member is then gone too.
    const bool lost = !_store.InTransaction();
    // It is right to wait only if another is sure to come: whoever is counted in _arriving will
    // take the mutex and then either commit or leave it to the next in turn. At kGroupMost the
    // member commits even with others waiting, so a steady stream can't put off the commit
    // forever.
    if (!lost && _arriving > 0 && group->members < kGroupMost) {
        if (refused) std::rethrow_exception(refused);  // It wrote nothing, so it need not wait.
        lock.unlock();
        try {
            // The answer is made while the others work, but it is handed out only after the commit
            // is known to have succeeded.
            answer = finish();
        } catch (...) {
            // Held back as well, so that a failed commit is reported before a failed answer.
            unfinished = std::current_exception();
        }
        // Returns at once if `done` is already true, so a commit that finished first is not
        // missed.
        group->done.wait(false);
    } else {
        // Dropped before the commit, whatever its outcome, so that the next request begins a new
        // group.
        _group.reset();
        try {
            // Thrown to go the way of a failed commit, so that the waiting members learn that
            // their changes are gone.
            if (lost) throw std::runtime_error{"The transaction was undone by a failure"};
            group->transaction.Commit();
        } catch (...) {
            group->failure = std::current_exception();
            // Ends the failed transaction so that the next group can begin one on the same store.
            group->transaction.RollBack();
        }
        group->done = true;
        group->done.notify_all();
        lock.unlock();
    }
    // A request's own error comes first: the one that broke the transaction reports the cause, and
    // the others report that it was undone.
    if (refused) std::rethrow_exception(refused);
    if (group->failure) std::rethrow_exception(group->failure);
    if (unfinished) std::rethrow_exception(unfinished);
    // The member that committed has made no answer yet and does so here, after releasing the
    // mutex.
    return answer ? std::move(*answer) : finish();
}

Response Service::Route(const Request& request) {
    const std::string& path = request.path;
    // It may be written into the configuration.
    if (!IsAuthority(request.host)) throw HttpError{HttpStatus::BadRequest, "The Host header is malformed"};
    // The path is already percent-decoded, so an encoded form is caught as well. This comes before
    // any part of the path is used to look for a file.
    if (path.find("..") != path.npos) throw HttpError{HttpStatus::BadRequest, "A path may not hold \"..\""};

    // Comes before the general /api/ case, since a caller who is signing in has no access token
    // yet.
    if (path == "/api/auth/firebase/") {
        RequireMethod(request, Method::Post);
        return SignIn(request);
    }
    if (path.starts_with("/api/") && path != "/api/version/") return SignedIn(request);

    // Everything left is read with GET. A POST to an unknown address therefore gets 405, not 404.
    RequireMethod(request, Method::Get);
    if (path == "/api/version/") {
        return Answer({{"status", kSuccess}, {"client_version", kVersion}, {"country_code", ""}});
    }
    // Every version of the game gets the configuration, so that an old one comes far enough to learn that it is old.
    if (path.starts_with(kConfigFolder) && path.ends_with(kConfigFile)) return MainConfig(request);
    if (path.starts_with(kPacksFolder)) return Pack(path.substr(kPacksFolder.size()));
    throw HttpError{HttpStatus::NotFound, "No such address"};
}

Response Service::MainConfig(const Request& request) const {
    // Without a public address, callers are sent back to the host by which they reached the
    // server, so a game on the same machine and one elsewhere on the network each get an address
    // that works for them.
    const std::string server = _publicUrl.empty() ? "http://" + request.host : _publicUrl;
    const std::string packs = server + "/packs/";
    const Json mainGroup = {{"GroupName", "main"}, {"EnabledInBuild", true}, {"Bundles", _content.main_packs}};
    return Answer({{"ServerType", 0},
                   {"AndroidProductionServerURL", server},
                   {"AndroidTestServerURL", server},
                   {"AndroidProductionBundleURL", packs},
                   {"BundlesDownloadingOrder",
                    {{"BundlesForDownloadMain", Json::array({mainGroup})},
                     {"BundlesForDownloadBackground", Json::array()},
                     {"DungeonEvents", Json::array()}}},
                   {"isServerWorksInProgress", false},
                   {"LoggingType", kLogAllErrors}});
}

Response Service::Pack(const std::string& name) const {
    auto file = _content.PackFile(name);
    if (!file) throw HttpError{HttpStatus::NotFound, "No such pack"};
    // Only the file's path is set here; its bytes are not read under the service's mutex.
    return {.content_type = "application/zip", .file = std::move(*file)};
}

Response Service::SignIn(const Request& request) {
    // Parsed and checked before Stored, so a malformed body does not hold up other requests.
    const RequestBody body{request.body};
    const std::string idToken = body.Text("token");
    body.AllowTexts({"adv_id", "device", "nickname", "platform", "ref_link", "client_version"});
    Require(!idToken.empty(), "The token is empty");

    return Stored([&] {
        const auto known = _store.FindAccount(idToken);
        // Only a token not seen before counts against the limit. The count is kept in the same
        // transaction as the account, so if a later step fails, neither remains.
        if (!known) _limits.AdmitNewAccount(request.peer, _options.now(), _store);
        const int account = known ? *known : _store.AddAccount(idToken);
        // The player is saved in the transaction that adds the account, so a committed session has
        // a player for Act to load.
        if (!known) CreatePlayer(account);
        const std::string accessToken = _store.OpenSession(account);
        return Ready(Answer({{"status", kSuccess},
                             {"access_token", accessToken},
                             {"content_version", kContentVersion},
                             {"user_id", account},
                             {"is_new_user", !known}}));
    });
}

Response Service::SignedIn(const Request& request) {
    return Stored([&] { return SignedInStored(request); });
}

Service::Finish Service::SignedInStored(const Request& request) {
    const std::string& header = request.authorization;
    // A header without the "Bearer " prefix is treated like an unknown session: both get 401.
    const auto account = header.starts_with(kBearer) ? _store.FindSession(header.substr(kBearer.size())) : std::nullopt;
    if (!account) throw HttpError{HttpStatus::Unauthorized, "Sign in first"};

    const std::string& path = request.path;
    if (path == "/api/content/") {
        RequireMethod(request, Method::Get);
        // The session has been checked by now. The body is put together later, without the mutex,
        // from content that is already JSON text and is inserted as it stands.
        return [this] {
            return Response{fmt::format(R"({{"status":{},"content":{}}})", kSuccess, _content.static_content)};
        };
    }
    if (path == "/api/localization/") {
        RequireMethod(request, Method::Get);
        return [this] { return Response{_content.localization, "text/tab-separated-values; charset=utf-8"}; };
    }
    if (path == "/api/profile/") {
        RequireMethod(request, Method::Get);
        // An action that does nothing. Act still catches the player up and saves, so even this GET
        // writes to the store.
        return Act(*account, [](Call&) {}, RequestBody{"{}"});
    }
    if (path == "/api/send_event/") {
        RequireMethod(request, Method::Post);
        return Ready(AcknowledgeEvent(RequestBody{request.body}));
    }
    const Action action = FindAction(path);
    // Looked up before the method is checked, so an unknown path gives 404 and a known one with
    // GET gives 405.
    if (!action) throw HttpError{HttpStatus::NotFound, "No such address"};
    RequireMethod(request, Method::Post);
    return Act(*account, action, RequestBody{request.body});
}

// Loads the player, runs the action and saves, all inside the caller's transaction. An exception
// from any step leaves the stored player as it was. The answer's status is set beforehand and the
// action may add fields; the profile comes last, in the returned function.
Service::Finish Service::Act(int account, Action action, const RequestBody& body) {
    Player player = _store.Load(account);
    Turn turn = TurnOf(player);
    Json answer = {{"status", kSuccess}};
    Call call{turn, body, answer, _store, _limits};

    // Run before the action, so that it works on a player who is up to date, and again after it,
    // so that what the action itself brought about, such as a clock moved by
    // /api/inc_server_time/, is settled before the save.
    CatchUp(turn);
    action(call);
    CatchUp(turn);

    // Has to come before the player is moved into the function below. The turn refers to that
    // player, so nothing but its time may be used afterwards.
    _store.Save(player);
    // The profile is the player as saved, at the same moment. It draws no numbers, and is given a source of its own
    // all the same, since the service's is used only under the mutex.
    return [this, player = std::move(player), answer = std::move(answer), time = turn.server_time]() mutable {
        Random unused;
        // This turn refers to the function's own player and takes the time kept from the action,
        // so a slow answer does not shift the profile.
        answer["profile"] = ProfileView({player, _content.rules, unused, time});
        return Answer(answer);
    };
}

void Service::CreatePlayer(int account) {
    Player player{.id = account, .is_test_user = _content.rules.progress.new_accounts_are_testers};
    Turn turn = TurnOf(player);
    ResetProgress(turn);
    // Called after the reset, which could otherwise overwrite its changes, and before the save, so
    // that they are stored.
    if (_options.on_new_player) _options.on_new_player(player);
    CatchUp(turn);
    _store.Save(player);
}

Turn Service::TurnOf(Player& player) {
    // The turn refers to the player and to the service's random source, so it must not outlive the
    // player and is to be used only under the mutex. The clock is read once, and the whole turn
    // works with that moment.
    return {player, _content.rules, _random, _options.now()};
}

}  // namespace keeneye::backend

#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "backend/api/actions.h"
#include "backend/api/limits.h"
#include "backend/api/message.h"
#include "backend/content.h"
#include "backend/limit_report.h"
#include "backend/local_server.h"
#include "backend/storage/store.h"

namespace keeneye::backend {

/// Turns requests into answers: the whole server but for its sockets. Any thread may call it.
///
/// A request that concerns a player is one transaction, committed before the answer is given. The requests that come
/// while one is being written are written together after it, in one transaction with one sync, each a part of its
/// own that is undone alone when it fails.
class Service {
public:
    explicit Service(ServerOptions options);

    Response Handle(const Request& request);
    void EditPlayer(const std::function<void(Player&)>& edit);

private:
    Response Route(const Request& request);
    Response MainConfig(const Request& request) const;
    Response Pack(const std::string& name) const;
    Response SignIn(const Request& request);
    Response SignedIn(const Request& request);

    /// Makes a stored request's answer once its part of the transaction is done, from what it owns alone: not under
    /// the mutex, while the others are written.
    using Finish = std::function<Response()>;
    Finish SignedInStored(const Request& request);
    Finish Act(int account, Action action, const RequestBody& body);

    void CreatePlayer(int account);
    Turn TurnOf(Player& player);

    /// Runs `work` with the store, as a part of the transaction being gathered, and returns what it finishes with once
    /// that is committed.
    Response Stored(const std::function<Finish()>& work);
    struct Group;

    const ServerOptions _options;
    const Content _content;
    const std::string _publicUrl;  ///< Without a closing slash; empty for the address that each caller used.
    LimitReport _failureReport;    ///< Of the requests that failed for the server's own fault.

    std::atomic<int> _arriving = 0;  ///< Threads that wait for the mutex, to join the transaction being gathered.
    std::mutex _mutex;               ///< Guards what follows.
    std::shared_ptr<Group> _group;   ///< The transaction being gathered.
    Store _store;
    Random _random;
    Limits _limits;
};

}  // namespace keeneye::backend

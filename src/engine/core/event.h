#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace keeneye {

/// A list of handlers, called in the order in which they subscribed. Each ends with its owner.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    /// An owner has one handler per event: subscribing again replaces it.
    void Subscribe(Object& owner, Handler handler) {
        Unsubscribe(owner);
        _subscriptions.push_back({owner, std::move(handler), ++_lastId});
    }

    void Unsubscribe(const Object& owner) {
        std::erase_if(_subscriptions, [&](const Subscription& s) { return !s.owner || s.owner == &owner; });
    }

    void Clear() { _subscriptions.clear(); }

    /// Handlers may subscribe and unsubscribe meanwhile; one that is added now waits for the next time.
    void Raise(Arguments... arguments) const {
        const unsigned newest = _lastId;
        for (unsigned done = 0; const Subscription* next = After(done, newest);) {
            done = next->id;
            if (next->owner.IsAlive()) Handler(next->handler)(arguments...);
        }
    }

private:
    struct Subscription {
        Ref<Object> owner;
        Handler handler;
        unsigned id;
    };

    const Subscription* After(unsigned done, unsigned newest) const {
        for (const Subscription& subscription : _subscriptions) {
            if (subscription.id > done) return subscription.id <= newest ? &subscription : nullptr;
        }
        return nullptr;
    }

    std::vector<Subscription> _subscriptions;
    unsigned _lastId = 0;
};

}  // namespace keeneye

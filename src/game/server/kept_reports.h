#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/object.h"

namespace keeneye {

/// The reports that the player's progress hangs on, kept with the preferences from the moment they are made until
/// the server has answered them, so that neither a lost answer nor a restart costs the player what they earned. They
/// go out one at a time, oldest first. The server acts on each once, by its match id, however often it hears of it.
class KeptReports {
public:
    struct Report {
        std::string path;
        std::string body;  ///< JSON.
        /// The steps that this run's caller waits for; a report from an earlier run has none.
        Action callback, onFailed;
    };
    using Check = std::function<bool(const Report&)>;

    /// Takes in what an earlier run left, once. A report that fails `isSound`, or a list that can't be read, is set
    /// aside with a log line and never sent.
    void Load(const Check& isSound);
    /// Also reaches the disk at once.
    void Add(Report report);
    bool IsEmpty() const { return _reports.empty(); }
    const Report& Front() const { return _reports.front(); }
    void PopFront();

private:
    void Store() const;

    std::deque<Report> _reports;
    bool _loaded = false;
};

}  // namespace keeneye

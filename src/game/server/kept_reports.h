#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json_fwd.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace keeneye {

/// The reports that the player's progress hangs on, kept in a file of their own from the moment they are made until
/// the server has answered them, so that neither a lost answer, a quit nor a kill costs the player what they earned.
/// They go out one at a time, oldest first. The server acts on each once, however often it hears of it: a match
/// report by its match id, a quest goal's step by its own id.
class KeptReports {
public:
    struct Report {
        std::string path;
        std::string body;  ///< JSON.
        /// What this one has earned: they take its place once the server has credited it, and go with it when the
        /// server refuses it. They have none of their own.
        std::vector<Report> then;
        /// The steps that this run's caller waits for; a report from an earlier run has none.
        Action callback, onFailed;
        /// Real time before which it does not go out. A report from an earlier run goes at once.
        Seconds heldUntil{0};
    };
    using Check = std::function<bool(const Report&)>;

    /// Takes in what an earlier run left, once: the file, and what an older game kept with the preferences, which
    /// moves to the file. A file that can't be read whole, or that holds a report failing `isSound`, is set aside
    /// with a log line; the sound reports in it are kept, and no part of another is ever sent.
    void Load(const Check& isSound);
    /// On the disk before it returns, unless it is made `Together` with others.
    void Add(Report report);
    /// While it lives, what is added waits, and then reaches the disk in one write with the rest.
    class [[nodiscard]] Together {
    public:
        explicit Together(KeptReports& reports) : _reports(reports) { ++_reports._together; }
        Together(const Together&) = delete;
        ~Together();

    private:
        KeptReports& _reports;
    };
    /// While it lives, what is added goes into the `then` of the report added last.
    class [[nodiscard]] Behind {
    public:
        explicit Behind(KeptReports& reports) : _reports(reports) { ++_reports._behind; }
        Behind(const Behind&) = delete;
        ~Behind() { --_reports._behind; }

    private:
        KeptReports& _reports;
    };
    bool IsEmpty() const { return _reports.empty(); }
    /// Whether one of them goes to `path`.
    bool Holds(std::string_view path) const;
    const Report& Front() const { return _reports.front(); }
    /// The first has been answered. What it has earned takes its place when the server credited it, and is dropped
    /// with it when the server refused it.
    void PopFront(bool isCredited);
    /// Lets every held report go now.
    void ReleaseHolds();
    /// Lets those to `path` go at `time` at the latest. Answers whether one was held longer.
    bool Release(std::string_view path, Seconds time);

private:
    /// Adds the sound reports of `list` and answers whether all of it was sound.
    bool TakeIn(const Json& list, const Check& isSound);
    void Store();

    std::deque<Report> _reports;
    bool _loaded = false;
    int _together = 0;
    int _behind = 0;
    bool _isUnstored = false;
};

}  // namespace keeneye

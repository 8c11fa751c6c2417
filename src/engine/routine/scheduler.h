#pragma once

#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace keeneye {

/// Runs every started routine, one step a frame at most, in the order in which they were started.
class Scheduler {
public:
    ~Scheduler();

    RoutineHandle Start(Object& owner, Routine routine);
    void StopAll(const Object& owner);

    void Update();
    /// Frees the routines that are over.
    void EndFrame();
    void Clear();
    std::size_t Count() const { return _routines.size(); }

private:
    static void Step(detail::RoutineState& state);

    std::vector<std::shared_ptr<detail::RoutineState>> _routines;
};

}  // namespace keeneye

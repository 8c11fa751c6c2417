/*
 * Stands copies of skeleton templates under a node, and lets routines wait for their animations to
 * end.
 */
#include "game/home/estate/estate_figure.h"

#include <stdexcept>

#include "engine/assets/template.h"
#include "engine/routine/routine.h"
#include "game/frame/entry.h"
#include "game/frame/resource_manager.h"

namespace keeneye {

Skeleton& StandFigure(Node& parent, const std::string& id) {
    const auto source = Entry::Resources().GetResource<Template>(id);
    const Ref<Node> copy = source ? source->Instantiate(parent) : nullptr;
    Skeleton* figure = copy ? copy->GetInChildren<Skeleton>() : nullptr;
    // One check covers a missing resource, a failed copy and a template without a skeleton.
    if (!figure) throw std::runtime_error("There is no figure " + id);
    copy->Name = "stand";
    copy->SetPlace(At(anchor::Bottom, 0, 0));
    return *figure;
}

Routine PlayAnimation(Ref<Skeleton> figure, std::string name, bool loop, int track) {
    const TrackEntryPtr entry = figure->SetAnimation(track, name, loop);
    // `entry` is kept in the routine's own frame, so the lambda's reference to it holds across the
    // wait.
    co_await WaitUntil([&] { return entry->IsComplete(); });
}

}  // namespace keeneye

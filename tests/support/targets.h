#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace keeneye {

class Node;
class RandomStream;

/// What a player could try to tap at this moment. The nodes last until the next frame.
struct Targets {
    /// Looks through the scene. What lies under something that fills the window is left out.
    static Targets Find();

    /// Those that are not found yet.
    std::vector<const Node*> Differences;
    /// Everything else that answers to the pointer.
    std::vector<const Node*> Controls;
};

/// A spot at which a press reaches the node, if one of a few tries finds any.
std::optional<Vec2> SpotOn(const Node& node, RandomStream& random);

}  // namespace keeneye

#pragma once

#include <string>
#include <vector>

namespace keeneye {

/// What stands in another's way on the screen as it is placed now, each as "one / other".
///
/// It looks at the things a player reads, taps or looks out for: texts, buttons, score rows and presents. No two of
/// them may overlap, and nothing else may be drawn over one, unless the one belongs to the other (a text on its
/// button). What is hidden behind a popup or an overlay is not in front, and is left out. Effects on their way, such
/// as coins that fly into a counter, may be left out too.
std::vector<std::string> CrowdedNodes(bool withEffects = true);

}  // namespace keeneye

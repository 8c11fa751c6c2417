#pragma once

namespace keeneye {

/// Tells the frame about every screen, popup and template component of the game, so that the frame itself need not
/// know any of them.
void RegisterCatalog();

}  // namespace keeneye

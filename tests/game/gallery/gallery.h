#pragma once

#include <functional>
#include <string>

#include "support/game_driver.h"

namespace keeneye {

/// Checks a screen or popup in each of the 14 languages: no label may overflow and no text may be missing.
///
/// For every language it switches to that language, closes all popups and calls `show`, which brings the exhibit up
/// in a settled state. English comes last and is drawn to build/shots/<name>.png; German, whose words are the
/// longest, to build/shots/de/<name>.png.
void Exhibit(GameDriver& game, const std::string& name, const std::function<void()>& show);

/// Draws what is up in a 4:3, a square and an ultra-wide window, to build/shots/4x3, 1x1 and 21x9, and checks in
/// those and in the usual window that nothing stands in another's way.
void ExhibitInOtherWindows(GameDriver& game, const std::string& name);

/// Runs `check` in the usual window and in each of the other shapes, named as their folders are ("16x9" for the usual).
void InEveryWindow(GameDriver& game, const std::function<void(std::string_view shape)>& check);

}  // namespace keeneye

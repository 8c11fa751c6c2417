#pragma once

#include <optional>
#include <string>

#include "backend/domain/turn.h"

namespace keeneye::backend {

/// Puts the player at the start of the game. Who they are, and that they do not want to rate, is kept.
void ResetProgress(Turn& turn);

/// Brings about whatever follows from the clock or from the last change: a new day or season, levels, estate items.
void CatchUp(Turn& turn);

/// Changes whichever of the two is given.
void EditProfile(Turn& turn, const std::optional<std::string>& icon, const std::optional<std::string>& nickname);

void CompleteTutorial(Turn& turn, int step);
void WatchComics(Turn& turn, int story);

/// Notes that the player was asked for a rating: the question rests for some levels, or for good.
void NoteRatingQuestion(Turn& turn, bool disable);

/// For test accounts only.
void AdvanceClock(Turn& turn, int seconds);

}  // namespace keeneye::backend

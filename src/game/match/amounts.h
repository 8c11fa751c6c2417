#pragma once

namespace keeneye {

class ILevelDataReadonly;

// The factors of these come from the server, so each amount is capped low enough for a match to add them up.

/// The medals for a picture finished with that much on its timer. Only whole seconds count.
int MedalsForTime(const ILevelDataReadonly& match, float secondsLeft);
int CoinsForFines(int count);
int CoinsForHints(int count);

}  // namespace keeneye

#pragma once

namespace keeneye {

class ILevelDataReadonly;

// The factors of these come from the server, so each amount is capped low enough for a match to add them up.

/// The medals for a picture finished with that much on its timer. Only whole seconds count.
int MedalsForTime(const ILevelDataReadonly& match, float secondsLeft);
/// What the next fine of a round costs, after `finesPaid` in it: the base price once more than the one before.
int FinePrice(int finesPaid);
int HintPrice();

}  // namespace keeneye

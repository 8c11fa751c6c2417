#pragma once

namespace keeneye::RateUs {

/// Asks for a rating, if the server allows that and the player has come far enough to have an opinion.
void Check();

}  // namespace keeneye::RateUs

#pragma once

#include "backend/domain/turn.h"

namespace keeneye::backend {

/// Moves a girl on to her next outfit, if the player has met her and she has one left.
void AdvanceGirl(Turn& turn, int girlId);

/// Rooms open in their order, each once the girls before it wear their last outfits. An open one stays as it is.
void OpenRoom(Turn& turn, int roomId);
/// A girl opens once her room is open and the girls before her wear their last outfits. An open one stays as she is.
void OpenGirl(Turn& turn, int girlId);

/// Opens the next girl and her room when nobody is left to advance. The game asks for them only once, right after a
/// match, so without this one lost request would end the player's way through the rooms.
void OpenOverdueGirl(Turn& turn);

void BuyPresent(Turn& turn, int girlId, int presentId);

}  // namespace keeneye::backend

#pragma once

#include "game/data/level_data.h"

namespace keeneye {

/// Shows the loading overlay at this order, also when it is already up at another.
void ShowOverlay(int sortingOrder);

/// How a match hands over to the main screen.
struct WayHome {
    LevelPtr Level;  ///< Its packs are unloaded.
    int OverlayOrder = 0;
    bool RefreshesMainScreen = false;
    bool StartsNextMatch = false;
};

/// Covers the match with the loading overlay, and opens the main screen a second later. It needs nothing of the
/// match, which is usually over by the time a popup asks for this.
void GoHome(const WayHome& way);

}  // namespace keeneye

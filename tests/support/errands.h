#pragma once

// What a player does between matches, by taps alone. An errand sets out from the main screen and ends with the tap
// that does it; `ComeHome` is the way back.

namespace keeneye {

class SceneDriver;

namespace errands {

/// The first girl's first one.
void BuyPresent(SceneDriver& game);
void BreakMoneybox(SceneDriver& game);
void WatchVideo(SceneDriver& game);
void UpgradeHouse(SceneDriver& game);
void PickGold(SceneDriver& game);
/// The first that waits in the estate, to its end.
void WatchStory(SceneDriver& game);

/// Gets from anywhere to a main screen at rest: dismisses what is up, and finishes a tutorial or a match on the way.
void ComeHome(SceneDriver& game);

}  // namespace errands
}  // namespace keeneye

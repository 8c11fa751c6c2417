#pragma once

#include <functional>
#include <memory>

#include "support/match_player.h"

namespace keeneye::bench {

/// What one frame cost the main thread, in milliseconds.
struct FrameCost {
    double ownWork = 0;  ///< Updates, layout and the draw list, with the textures that had to be made for it.
    double submitting = 0;
    double presenting = 0;
    std::uint64_t allocations = 0;

    double Whole() const { return ownWork + submitting + presenting; }
};

/// The game of the tests, but in a real 1280 x 720 window, with the real mixer and a pack cache on disk.
class WindowedGame : public GameDriver {
public:
    enum class Pace {
        RealTime,  ///< Every frame is drawn, 60 a second, and the server answers when it does.
        OwnLoop,   ///< The same on the real clock and the window's own input, for `Engine::RunWhile`.
        Rushed,    ///< No waiting, and one frame is drawn for each second of the game.
    };

    WindowedGame(const GameSetup& setup, Pace pace);
    ~WindowedGame();

    MatchPlayer player{*this};
    std::function<void(const FrameCost&)> onFrame;

    /// Hands the last frame's draw list to SDL again, with no game behind it, and answers how long that took.
    double ReplayLastFrame();
    const platform::DrawList& LastFrame() const;
    std::size_t FramesDrawn() const;

private:
    struct Machine;

    void PlayFrame(Pace pace);

    std::unique_ptr<Machine> _machine;
};

/// A player at that level who can pay for anything, against bots that never win.
GameSetup WinnerAtLevel(int level);
/// From the main screen into a match, and from its end back, whatever comes up on the way.
void EnterMatch(GameDriver& game);
void ReturnHome(GameDriver& game);

}  // namespace keeneye::bench

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

// What the targets share.

namespace keeneye {
class GameDriver;
namespace platform {
class TestPlatform;
}
}  // namespace keeneye

namespace keeneye::fuzz {

/// A row of an input that is made of several things: a name, a space, and the rest, which is JSON as a rule.
struct Line {
    std::string Name;
    std::string Body;
};

std::vector<Line> ReadLines(std::string_view input);
std::string WriteLines(const std::vector<Line>& lines);

std::string ReadFile(const std::string& path);

/// Reports a finding unless `holds`.
void Require(bool holds, std::string_view finding);

/// Stops the game from letting go of pictures: decoding them again would take most of a run's time.
void KeepAssetsLoaded();
/// Clears the screen of a loaded game and cuts it off from its server, so that nothing happens but what a run does.
void Isolate(GameDriver& game);

/// Plays frames of that length.
void Play(platform::TestPlatform& platform, int frames, platform::Seconds length);
/// Paints the scene, and requires a list that any renderer can take.
void PaintAndCheck();
/// Empties all that the platform has recorded, which would otherwise grow with every run. Answers the errors.
std::vector<std::string> TakeErrors(platform::TestPlatform& platform);

}  // namespace keeneye::fuzz

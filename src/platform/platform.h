#pragma once

namespace keeneye::platform {

class Audio;
class Clock;
class Console;
class Graphics;
class Http;
class PackCache;
class Preferences;
class Window;
class WholeFile;

/// What the engine runs on. Whoever fills this in keeps the parts alive for longer than the engine.
struct Platform {
    Clock& clock;
    Console& console;
    Window& window;
    Graphics& graphics;
    Audio& audio;
    Http& http;
    Preferences& preferences;
    PackCache& packCache;
    /// The reports that wait for the game's server.
    WholeFile& keptReports;
};

}  // namespace keeneye::platform

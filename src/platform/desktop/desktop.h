#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/services.h"

namespace keeneye::platform {

struct DesktopOptions {
    std::string title;
    std::string applicationId;
    /// Holds everything that the game writes. When empty, the XDG data and cache folders do.
    std::filesystem::path dataFolder;
    bool fullscreen = false;
    bool serverIsLocal = true;
};

/// Owns the desktop form of everything that the game runs on and talks to.
class Desktop {
public:
    /// Opens the window. Throws `std::runtime_error`, with a sentence for the player, when there is no display or
    /// no folder to save in.
    explicit Desktop(const DesktopOptions& options);
    ~Desktop();

    Platform& GetPlatform();
    Services& GetServices();
    /// Where the player's progress is kept.
    const std::filesystem::path& DataFolder() const;

private:
    struct Pieces;
    std::unique_ptr<Pieces> _pieces;
};

/// The folder that holds the player's progress when `chosen` is empty, or else `chosen`; made when it is missing.
/// Throws `std::runtime_error`, with a sentence for the player, when nothing can be saved there.
std::filesystem::path DataFolder(const std::filesystem::path& chosen);

/// Shows a sentence for the player in a window of its own, and waits until it is closed. Does nothing where there is
/// no display, so the caller also writes it where a terminal sees it.
void ShowStartFailure(const std::string& title, const std::string& sentence);

}  // namespace keeneye::platform

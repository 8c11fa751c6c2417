#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/storage.h"

namespace keeneye::platform {

class SdlWindow;

/// A rectangle of the desktop, in points.
struct DesktopBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const DesktopBox&) const = default;
};

/// A display, with the part of it that windows may use.
struct DesktopDisplay {
    std::string name;
    DesktopBox usable;
};

/// Where the player left the window: on which display, and where on it when it was neither maximised nor full.
struct WindowPlacement {
    std::string display;
    DesktopBox box;  ///< From the top left of the display's usable part.
    bool maximized = false;
};

/// Where a window left so goes back on the desktop: onto its display, or the first one when that is gone, and centred
/// there when it would stand over an edge. None when its size fits there no longer, so that the default size is used.
std::optional<DesktopBox> PlaceAgain(const WindowPlacement& placement, const std::vector<DesktopDisplay>& displays);

/// Keeps the window's placement with the preferences: puts the hidden window back where it was and shows it, saves
/// where it is once the player has stopped moving or sizing it for `kPause`, so that a game that is killed comes back
/// there too, and notes where it is when this ends, before the preferences are written.
class KeptWindowPlacement {
public:
    /// A drag or a resize is a stream of changes; only where it ends is saved.
    static constexpr Seconds kPause{1};

    KeptWindowPlacement(SdlWindow& window, Preferences& preferences, const Clock& clock);
    ~KeptWindowPlacement();

    KeptWindowPlacement(const KeptWindowPlacement&) = delete;
    KeptWindowPlacement& operator=(const KeptWindowPlacement&) = delete;

private:
    void Polled(bool placed);
    /// False when the window has no placement of its own to keep.
    bool Note();

    SdlWindow& _window;
    Preferences& _preferences;
    const Clock& _clock;
    std::optional<Seconds> _saveAt;  ///< Since start-up.
};

}  // namespace keeneye::platform

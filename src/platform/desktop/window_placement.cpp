/*
 * Restores a window's place at start-up and records it again as the player changes it. The
 * constructor reads the kept values, fits them to the present displays and shows the window; from
 * then on each poll goes through `Polled`, which waits for a pause before it saves. The window and
 * the preferences are held by reference and are used in the destructor too, so both must outlive
 * the keeper.
 */
#include "platform/desktop/window_placement.h"

#include <algorithm>

#include "platform/desktop/sdl_window.h"

namespace keeneye::platform {
namespace {

constexpr const char *kDisplayKey = "window_display", *kXKey = "window_x", *kYKey = "window_y",
                     *kWidthKey = "window_width", *kHeightKey = "window_height", *kMaximizedKey = "window_maximized";

bool Holds(const DesktopBox& outer, const DesktopBox& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

std::optional<WindowPlacement> Read(const Preferences& preferences) {
    // The size decides whether anything was kept; other missing values fall back to 0 or an empty
    // name.
    if (!preferences.HasKey(kWidthKey) || !preferences.HasKey(kHeightKey)) return std::nullopt;
    return WindowPlacement{preferences.GetString(kDisplayKey),
                           {preferences.GetInt(kXKey), preferences.GetInt(kYKey), preferences.GetInt(kWidthKey),
                            preferences.GetInt(kHeightKey)},
                           preferences.GetInt(kMaximizedKey) != 0};
}

void Write(Preferences& preferences, const WindowPlacement& placement) {
    preferences.SetString(kDisplayKey, placement.display);
    preferences.SetInt(kXKey, placement.box.x);
    preferences.SetInt(kYKey, placement.box.y);
    preferences.SetInt(kWidthKey, placement.box.width);
    preferences.SetInt(kHeightKey, placement.box.height);
    preferences.SetInt(kMaximizedKey, placement.maximized ? 1 : 0);
}

}  // namespace

std::optional<DesktopBox> PlaceAgain(const WindowPlacement& placement, const std::vector<DesktopDisplay>& displays) {
    if (displays.empty()) return std::nullopt;
    const auto named = std::ranges::find(displays, placement.display, &DesktopDisplay::name);
    const DesktopBox& usable = (named != displays.end() ? *named : displays.front()).usable;
    const DesktopBox& left = placement.box;
    if (left.width < SdlWindow::kSmallestSize.width || left.height < SdlWindow::kSmallestSize.height ||
        left.width > usable.width || left.height > usable.height) {
        return std::nullopt;
    }
    // The kept box counts from the usable part. With a usable part at 0, 25 of 1440 by 875, a box
    // at 900, 100 of 800 by 600 ends at 1700, past 1440, so it is centred at 320, 162.
    const DesktopBox there{usable.x + left.x, usable.y + left.y, left.width, left.height};
    if (Holds(usable, there)) return there;
    return DesktopBox{usable.x + (usable.width - left.width) / 2, usable.y + (usable.height - left.height) / 2,
                      left.width, left.height};
}

KeptWindowPlacement::KeptWindowPlacement(SdlWindow& window, Preferences& preferences, const Clock& clock)
    : _window(window), _preferences(preferences), _clock(clock) {
    const std::optional<WindowPlacement> left = Read(preferences);
    _window.Show(left ? PlaceAgain(*left, _window.Displays()) : std::nullopt, left && left->maximized);
    _window.onPolled = [this](bool placed) { Polled(placed); };
}

KeptWindowPlacement::~KeptWindowPlacement() {
    // The callback holds `this`, so it must be gone before the object is.
    _window.onPolled = nullptr;
    Note();
}

void KeptWindowPlacement::Polled(bool placed) {
    const Seconds now = _clock.SinceStartup();
    // Each change moves the deadline: after changes at 10.0 and 10.4 seconds, the first poll from
    // 11.4 on saves.
    if (placed) _saveAt = now + kPause;
    if (!_saveAt || now < *_saveAt) return;
    // Cleared first, so one pause leads to one save at most, even when there is nothing to note.
    _saveAt.reset();
    if (Note()) _preferences.Save();
}

bool KeptWindowPlacement::Note() {
    const std::optional<WindowPlacement> placement = _window.Placement();
    if (placement) Write(_preferences, *placement);
    return placement.has_value();
}

}  // namespace keeneye::platform

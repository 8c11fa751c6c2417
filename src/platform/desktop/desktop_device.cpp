/*
 * Answers questions about the machine from the system, the environment and SDL, and carries out
 * vibration, screen saver and link requests. The queries keep nothing between calls; only the
 * haptic device is held, from the first vibration on. A link that cannot be opened is reported to
 * the console, not to the caller.
 */
#include "platform/desktop/desktop_device.h"

#include <fstream>

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "platform/desktop/url.h"

namespace keeneye::platform {
namespace {

constexpr float kVibrationStrength = 0.6f;
constexpr Uint32 kVibrationMilliseconds = 250;

}  // namespace

std::string DesktopDevice::Model() const {
    std::string model;
    // When the file cannot be read the string stays empty, and the model is "PC".
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? "PC" : model;
}

std::string DesktopDevice::OperatingSystem() const {
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.release);
}

int DesktopDevice::MemoryMegabytes() const {
    return SDL_GetSystemRAM();
}

std::string DesktopDevice::Language() const {
    // In the order in which translated programs look at them. A value reads like "pt_BR.UTF-8" or "de:en".
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        // The first variable that is not empty decides. "pt_BR.UTF-8" gives "pt", "de:en" gives
        // "de", and "C.UTF-8" gives "C", which counts as English.
        const std::string_view code = locale.substr(0, locale.find_first_of("_.@:"));
        return code == "C" || code == "POSIX" ? "en" : std::string(code);
    }
    return "en";
}

bool DesktopDevice::IsNetworkReachable() const {
    ifaddrs* first = nullptr;
    // When the interfaces cannot be listed, the request itself will tell.
    if (_serverIsLocal || getifaddrs(&first) != 0) return true;
    // Frees the list on both ways out of the loop.
    const Owned<ifaddrs, freeifaddrs> owned{first};
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

void DesktopDevice::Vibrate() {
    // `_haptics` is filled even when starting fails, so the search happens once, and a device
    // plugged in later is not noticed.
    if (!_haptics && _haptics.emplace(SDL_INIT_HAPTIC).Started() && SDL_NumHaptics() > 0) {
        _rumbler.reset(SDL_HapticOpen(0));
        // A device that cannot rumble is let go, and later calls then do nothing.
        if (_rumbler && SDL_HapticRumbleInit(_rumbler.get()) != 0) _rumbler.reset();
    }
    if (_rumbler) SDL_HapticRumblePlay(_rumbler.get(), kVibrationStrength, kVibrationMilliseconds);
}

void DesktopDevice::SetSleepTimeout(std::optional<Seconds> timeout) {
    // How long a desktop idles is its owner's setting; a program can only hold the screen saver off.
    if (timeout) {
        // The length of the timeout is not used; only its absence, which asks for the screen to
        // stay on, makes a difference.
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

void DesktopDevice::OpenUrl(std::string_view url) {
    // Checked first, so that other kinds of address never reach the desktop's opener, which could
    // start any program registered for them.
    if (!IsWebUrl(url)) {
        _console.Write(Severity::Warning, fmt::format("Not opening {}: it is not an http or https address", url));
    } else if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        _console.Write(Severity::Warning, fmt::format("Cannot open {}: {}", url, SDL_GetError()));
    }
}

}  // namespace keeneye::platform

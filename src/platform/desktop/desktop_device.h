#pragma once

#include "platform/console.h"
#include "platform/desktop/sdl.h"
#include "platform/device.h"

namespace keeneye::platform {

/// A Linux desktop. It has no advertising identifier, install referrer or on-screen keyboard.
class DesktopDevice final : public Device {
public:
    /// A server on this machine is reachable with no network at all.
    DesktopDevice(bool serverIsLocal, Console& console) : _serverIsLocal(serverIsLocal), _console(console) {}

    std::string Model() const override;
    std::string OperatingSystem() const override;
    int MemoryMegabytes() const override;
    std::string Language() const override;

    bool RequestAdvertisingId(std::function<void(std::string id)>) override { return false; }
    std::string InstallReferrer() const override { return {}; }

    bool IsNetworkReachable() const override;
    int OnScreenKeyboardHeight() const override { return 0; }

    void Vibrate() override;
    void SetSleepTimeout(std::optional<Seconds> timeout) override;
    void OpenUrl(std::string_view url) override;

private:
    bool _serverIsLocal;
    Console& _console;
    std::optional<SdlSubsystem> _haptics;  ///< Started at the first vibration.
    Owned<SDL_Haptic, SDL_HapticClose> _rumbler;
};

}  // namespace keeneye::platform

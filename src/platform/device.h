#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace keeneye::platform {

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual std::string Model() const = 0;
    /// Name and version.
    virtual std::string OperatingSystem() const = 0;
    virtual int MemoryMegabytes() const = 0;
    /// The player's language as a lower-case ISO 639 code, such as "de".
    virtual std::string Language() const = 0;

    /// The answer is empty when there is no identifier. False, and no answer, when the request cannot be taken.
    virtual bool RequestAdvertisingId(std::function<void(std::string id)> answer) = 0;
    /// What the store says led to the install; empty when it says nothing.
    virtual std::string InstallReferrer() const = 0;

    virtual bool IsNetworkReachable() const = 0;
    /// In pixels; 0 when no keyboard covers the window.
    virtual int OnScreenKeyboardHeight() const = 0;

    virtual void Vibrate() = 0;
    /// How long the display may idle before it sleeps. With no value it never does.
    virtual void SetSleepTimeout(std::optional<Seconds> timeout) = 0;
    /// Opens an http or https address in the browser, and nothing else.
    virtual void OpenUrl(std::string_view url) = 0;
};

}  // namespace keeneye::platform

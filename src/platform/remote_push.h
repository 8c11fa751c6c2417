#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace keeneye::platform {

/// The bridge to the plug-in that receives messages pushed from afar.
class RemotePush {
public:
    /// Takes, on the main thread, "OnTokenReceived" with the token or "OnPushOpened" with the message id.
    using Receiver = std::function<void(std::string_view message, const std::string& argument)>;

    virtual ~RemotePush() = default;

    /// The plug-in reports to a receiver by name; a later one takes the place of an earlier one.
    virtual void SetReceiver(std::string_view name, Receiver receiver) = 0;
    /// Calls a static method, without arguments, of one of the platform's classes. False when there is no such class.
    virtual bool CallStatic(std::string_view className, std::string_view method) = 0;
    /// A value that the application was launched with. Throws when the launch cannot be read.
    virtual std::optional<std::string> LaunchExtra(std::string_view key) const = 0;
};

}  // namespace keeneye::platform

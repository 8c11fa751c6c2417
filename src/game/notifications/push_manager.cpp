/*
 * Brings an opened push to the game by two routes. While the game runs, the plug-in sends named
 * messages to the receiver; at launch, Init reads the message id from the launch extras. Both end
 * in the same onPushOpened handler, whose flag is true only for the launch.
 */
#include "game/notifications/push_manager.h"

#include "engine/core/console.h"
#include "game/frame/entry.h"
#include "platform/remote_push.h"
#include "platform/services.h"

namespace keeneye {

void OrvPushManagerCallback::Init(OrvPushManagerListener listener) {
    _listener = std::move(listener);
    // The plug-in finds the receiver by this name, which PushManager sets from callbackObjectName.
    // Messages with other names are ignored.
    Entry::Services().remotePush.SetReceiver(Root().Name,
                                             Guarded([this](std::string_view message, const std::string& argument) {
                                                 if (message == "OnTokenReceived") OnTokenReceived(argument);
                                                 if (message == "OnPushOpened") OnPushOpened(argument);
                                             }));
}

void OrvPushManagerCallback::OnTokenReceived(const std::string& token) const {
    if (_listener.onTokenReceived) _listener.onTokenReceived(token);
}

void OrvPushManagerCallback::OnPushOpened(const std::string& messageId) const {
    if (_listener.onPushOpened) _listener.onPushOpened(messageId, false);
}

void PushManager::Init(decltype(OrvPushManagerListener::onTokenReceived) onTokenReceived,
                       decltype(OrvPushManagerListener::onPushOpened) onPushOpened) {
    if (!_receiver) _receiver = Root().Add<OrvPushManagerCallback>(std::string(callbackObjectName));
    // onPushOpened is copied, not moved, because it is needed again below. The receiver is set up
    // before "init", so it is ready for what the plug-in sends while starting.
    _receiver->Init({std::move(onTokenReceived), onPushOpened});
    Entry::Services().remotePush.CallStatic(javaClassName, "init");

    // An empty id is treated like a missing one.
    const std::string messageId = CheckIntent().value_or("");
    if (!messageId.empty() && onPushOpened) onPushOpened(messageId, true);
}

std::optional<std::string> PushManager::CheckIntent() {
    std::optional<std::string> messageId;
    console::Contain([&] {
        messageId = Entry::Services().remotePush.LaunchExtra("messageId");
        console::Info(Format("has extra {0}", messageId.has_value()));
        if (messageId) console::Info("messageId " + *messageId);
    });
    return messageId;
}

}  // namespace keeneye

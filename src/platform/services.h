#pragma once

namespace keeneye::platform {

class AdMediation;
class Analytics;
class Attribution;
class Cloud;
class CrashReports;
class Credentials;
class Device;
class GameServices;
class Notifications;
class RemotePush;
class SocialNetwork;

/// The outside services that the game talks to. Whoever fills this in keeps them alive for longer than the game.
struct Services {
    Device& device;
    Credentials& credentials;
    Cloud& cloud;
    GameServices& gameServices;
    SocialNetwork& social;
    Attribution& attribution;
    Analytics& analytics;
    CrashReports& crashReports;
    Notifications& notifications;
    RemotePush& remotePush;
    /// Null on a machine without one: the game then shows placeholder cards of its own.
    AdMediation* adMediation = nullptr;
};

}  // namespace keeneye::platform

#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/services.h"
#include "support/fake_window.h"
#include "support/recording_console.h"
#include "support/virtual_clock.h"

namespace keeneye::platform {

class FakeAudio;     // support/fake_audio.h
class TestHttp;      // support/test_http.h
struct TestStorage;  // support/test_storage.h

// support/fake_services.h
struct FakeAnalytics;
struct FakeAttribution;
struct FakeCloud;
struct FakeCrashReports;
struct FakeDevice;
struct FakeGameServices;
struct FakeNotifications;
struct FakeRemotePush;
struct FakeSocialNetwork;

/// A machine for tests, with no display, sound device or network. Drawing, fonts, pictures and HTTP are real.
/// To restart a game, run a second one on the same platform, or on a new one made from the first's `storage`.
class TestPlatform {
    struct Pieces;
    std::unique_ptr<Pieces> _pieces;

public:
    /// With no storage, the machine is new.
    explicit TestPlatform(std::shared_ptr<TestStorage> keptStorage = nullptr);
    ~TestPlatform();

    const std::shared_ptr<TestStorage> storage;
    VirtualClock& clock;
    RecordingConsole& console;
    FakeWindow& window;
    FakeAudio& audio;
    TestHttp& http;

    FakeDevice& device;
    FakeCloud& cloud;
    FakeGameServices& gameServices;
    FakeSocialNetwork& social;
    FakeAttribution& attribution;
    FakeAnalytics& analytics;
    FakeCrashReports& crashReports;
    FakeNotifications& notifications;
    FakeRemotePush& remotePush;

    Platform platform;
    Services services;

    /// What was last drawn; empty before that. The first frame starts OpenGL, so draw only what a test looks at.
    const Bitmap& LastFrame() const;
    /// Writes `LastFrame` as a PNG and makes the folders on the way. Throws when it cannot.
    void SaveScreenshot(const std::string& path) const;
};

}  // namespace keeneye::platform

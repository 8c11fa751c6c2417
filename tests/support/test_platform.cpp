/*
 * Puts together a machine for tests from virtual, fake and real parts, and lends them out by
 * reference. One heap block owns the parts, and the order of its members matters because some are
 * built from others. The platform and service bundles are then filled from those same parts, so
 * what a test changes on a fake is what the game sees. The storage is shared, and can therefore
 * outlive the machine and be handed to the next one.
 */
#include "support/test_platform.h"

#include <filesystem>

#include <sanitizer/lsan_interface.h>

#include "platform/desktop/offscreen_graphics.h"
#include "platform/desktop/picture_codec.h"
#include "support/fake_audio.h"
#include "support/fake_services.h"
#include "support/test_http.h"
#include "support/test_storage.h"

namespace keeneye::platform {
namespace {

/// The OpenGL driver keeps memory that nobody can free, so what is allocated inside a draw call is not checked.
class LeakyDriverGraphics final : public Graphics {
public:
    explicit LeakyDriverGraphics(Graphics& graphics) : _graphics(graphics) {}

    std::optional<Bitmap> Decode(std::string_view file) override { return _graphics.Decode(file); }
    std::unique_ptr<FontFace> OpenFont(std::string file) override { return _graphics.OpenFont(std::move(file)); }
    std::vector<std::string> FallbackFonts() override { return _graphics.FallbackFonts(); }
    std::unique_ptr<FontFace> OpenFallbackFont(const std::string& path) override {
        return _graphics.OpenFallbackFont(path);
    }
    std::unique_ptr<GpuTexture> CreateTexture(const Bitmap& bitmap) override { return _graphics.CreateTexture(bitmap); }
    void Present() override { _graphics.Present(); }
    void Draw(const DrawList& list) override {
#if __has_feature(address_sanitizer)
        // This lives until the function returns, so it covers the whole draw call. The other calls
        // stay outside it, and what they leak is still reported.
        const __lsan::ScopedDisabler driverAllocations;
#endif
        _graphics.Draw(list);
    }

private:
    Graphics& _graphics;
};

}  // namespace

// Members are built from top to bottom: storage comes before the cloud that takes its user, the
// clock before the window and the HTTP client, and the window before the graphics that draw for
// it.
struct TestPlatform::Pieces {
    explicit Pieces(std::shared_ptr<TestStorage> kept)
        : storage(kept ? std::move(kept) : std::make_shared<TestStorage>()) {}

    std::shared_ptr<TestStorage> storage;
    VirtualClock clock;
    RecordingConsole console;
    FakeWindow window{clock};
    OffscreenGraphics offscreen{window};
    // The game draws through this wrapper, while LastFrame asks the wrapped graphics directly.
    LeakyDriverGraphics graphics{offscreen};
    FakeAudio audio;
    TestHttp http{clock};

    FakeDevice device;
    FakeCloud cloud{storage->cloudUser};
    FakeGameServices gameServices;
    FakeSocialNetwork social;
    FakeAttribution attribution;
    FakeAnalytics analytics;
    FakeCrashReports crashReports;
    FakeNotifications notifications;
    FakeRemotePush remotePush;
};

// The block is declared first in the class, so it exists before any reference is bound to it.
// Copying its storage pointer makes the caller a second owner. The two bundles come last because
// they read the members above them.
TestPlatform::TestPlatform(std::shared_ptr<TestStorage> keptStorage)
    : _pieces(std::make_unique<Pieces>(std::move(keptStorage))),
      storage(_pieces->storage),
      clock(_pieces->clock),
      console(_pieces->console),
      window(_pieces->window),
      audio(_pieces->audio),
      http(_pieces->http),
      device(_pieces->device),
      cloud(_pieces->cloud),
      gameServices(_pieces->gameServices),
      social(_pieces->social),
      attribution(_pieces->attribution),
      analytics(_pieces->analytics),
      crashReports(_pieces->crashReports),
      notifications(_pieces->notifications),
      remotePush(_pieces->remotePush),
      platform{clock,
               console,
               window,
               _pieces->graphics,
               audio,
               http,
               storage->preferences,
               storage->packCache,
               storage->keptReports},
      services{device,    storage->credentials, cloud,         gameServices, social, attribution,
               analytics, crashReports,         notifications, remotePush} {}

// It stands here because the header only declares Pieces, and a unique_ptr needs the full type to
// delete it.
TestPlatform::~TestPlatform() = default;

const Bitmap& TestPlatform::LastFrame() const {
    return _pieces->offscreen.LastFrame();
}

void TestPlatform::SaveScreenshot(const std::string& path) const {
    // Checked first, so that a call before any drawing leaves no folders behind.
    if (LastFrame().pixels.empty()) throw std::runtime_error("Nothing has been drawn yet");
    // A bare name such as "shot.png" has an empty parent; made absolute, its parent is the working
    // directory.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    if (!SavePng(LastFrame(), path)) throw std::runtime_error("Cannot write " + path);
}

}  // namespace keeneye::platform

// autoplay FOLDER SEED: the desktop game on that data folder, played by a monkey on a quick clock until it is killed.
// It says what happens, a line each: "loaded", "post" as a report goes out, "posted" or "got" with each answer.

#include <cstdio>

#include <fmt/format.h>

#include "backend/local_server.h"
#include "game/frame/entry.h"
#include "game/frame/game.h"
#include "platform/desktop/desktop.h"
#include "platform/settings.h"
#include "support/monkey.h"
#include "support/scene_driver.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

void Say(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

platform::Reply Announce(const platform::HttpRequest& request) {
    if (request.url.ends_with("/api/profile/"))
        return platform::Reply::Edited([](platform::HttpResponse& answer) { Say("got " + answer.body); });
    const bool changesNothing = request.url.ends_with("/send_event/") || request.url.find("/auth/") != request.url.npos;
    if (request.method == platform::HttpRequest::Method::Get || changesNothing) return {};
    Say("post");
    return platform::Reply::Edited([](platform::HttpResponse& answer) { Say("posted " + answer.body); });
}

[[noreturn]] void Play(const char* folder, std::uint64_t seed) {
    platform::Settings settings;
    platform::Desktop desktop({.title = "autoplay", .applicationId = settings.applicationId, .dataFolder = folder});
    const platform::Platform& real = desktop.GetPlatform();
    const backend::LocalServer server({
        .content_dir = ContentFolder(),
        .data_dir = desktop.DataFolder() / "server",
        .now = [&real] { return static_cast<std::int64_t>(real.clock.UtcNow().time_since_epoch() / 1s); },
        .seed = seed,
    });
    settings.configUrl = server.Url();

    platform::VirtualClock clock;
    platform::FakeWindow window{clock};
    platform::TestHttp http{clock};
    http.Intercept("/api/", Announce);
    const Game game{{clock, real.console, window, real.graphics, real.audio, http, real.preferences, real.packCache,
                     real.keptReports},
                    desktop.GetServices(),
                    settings,
                    {ContentFolder(), seed}};

    // Only the frames are quick. The date stays the machine's, which the next start will go by.
    const auto step = [&](Seconds frame) {
        clock.Advance(frame);
        clock.SetUtcNow(real.clock.UtcNow());
        Engine::Current().Step();
        ShowWhatWaits();
    };
    Monkey monkey{{window, step, [](const std::string&) {}}, seed};
    while (!Entry::IsGameLoaded()) monkey.Wait(0s);
    Say("loaded");
    for (;;) monkey.Act();
}

}  // namespace
}  // namespace keeneye

int main(int argc, char** argv) {
    if (argc != 3) return EXIT_FAILURE;
    keeneye::Play(argv[1], std::stoull(argv[2]));
}

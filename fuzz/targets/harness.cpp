/*
 * Holds the steps that fuzz targets share: taking inputs apart and joining them, quietening a
 * loaded game, playing it on the fake clock, and checking what it paints. A broken expectation
 * leaves through `Require` as an exception. Recorded output piles up in the test platform until
 * `TakeErrors` empties it, so a run should end with that call.
 */
#include "fuzz/targets/harness.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <span>
#include <sstream>
#include <stdexcept>

#include "engine/engine.h"
#include "game/frame/resource_manager.h"
#include "game/frame/utilities.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "support/fake_audio.h"
#include "support/fake_services.h"
#include "support/game_driver.h"
#include "support/test_http.h"

namespace keeneye::fuzz {

std::vector<Line> ReadLines(std::string_view input) {
    std::vector<Line> lines;
    for (const std::string& row : StringUtil::Split(input, '\n')) {
        // Only the first space divides: `tap play` gives `tap` and `play`, and later spaces stay
        // in the body. A row without a space is all name.
        const std::size_t space = row.find(' ');
        lines.push_back({row.substr(0, space), space == row.npos ? "" : row.substr(space + 1)});
    }
    return lines;
}

std::string WriteLines(const std::vector<Line>& lines) {
    std::string text;
    for (const Line& line : lines) {
        // The break goes before every line but the first, so the text does not end in one and
        // reads back as the same lines.
        if (&line != lines.data()) text += '\n';
        text += line.Body.empty() ? line.Name : line.Name + ' ' + line.Body;
    }
    return text;
}

std::string ReadFile(const std::string& path) {
    std::ostringstream bytes;
    // A file that cannot be opened gives an empty string, not an error.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

void Require(bool holds, std::string_view finding) {
    if (!holds) throw std::logic_error(std::string(finding));
}

void KeepAssetsLoaded() {
    static_cast<ResourceManager&>(Entry::Resources()).SetEnabled(false);
}

void Isolate(GameDriver& game) {
    // In place before the windows close, so that requests made by closing them are held as well.
    game.platform.http.Intercept("://", {.kind = platform::Reply::Kind::Canned, .held = true});
    KeepAssetsLoaded();
    Entry::UI().HideAllWindows();
    Entry::UI().HideLoadscreen(true);
    Entry::Popups().HideAll();
    TakeErrors(game.platform);
}

void Play(platform::TestPlatform& platform, int frames, Seconds length) {
    for (int frame = 0; frame < frames; ++frame) {
        // The clock moves first, so that the step sees the new time: 6 frames of 250 ms pass 1.5
        // seconds. Nothing is painted here.
        platform.clock.Advance(length);
        Engine::Current().Step();
        ShowWhatWaits();
    }
}

void PaintAndCheck() {
    const platform::DrawList& list = Engine::Current().Paint();
    for (const platform::Vertex& vertex : list.vertices) {
        // One test covers four numbers, since an infinity or NaN in one of them carries into the
        // sum.
        Require(std::isfinite(vertex.x + vertex.y + vertex.u + vertex.v), "A vertex is not finite");
    }
    for (const platform::Batch& batch : list.batches) {
        for (const int index : std::span(list.indices).subspan(batch.firstIndex, batch.indexCount)) {
            // Indices count from the batch's own first vertex: a batch of 4 vertices may use 0 to
            // 3.
            Require(index >= 0 && index < batch.vertexCount, "An index leads out of its batch");
        }
    }
}

std::vector<std::string> TakeErrors(platform::TestPlatform& platform) {
    // Copied before the console is cleared. A caller that ignores the answer drops these errors.
    std::vector<std::string> errors = platform.console.Errors();
    platform.console.Clear();
    platform.http.ClearRequests();
    platform.audio.played.clear();
    platform.analytics.events.clear();
    platform.social.events.clear();
    platform.crashReports.breadcrumbs.clear();
    platform.crashReports.events.clear();
    platform.crashReports.messages.clear();
    return errors;
}

}  // namespace keeneye::fuzz

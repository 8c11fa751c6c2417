/*
 * Tests input and window placement on SDL's dummy video driver, so no screen is needed. Raw events
 * are put on SDL's queue and come back from the window as the game's own input events. Where a
 * window may reopen is checked first as plain arithmetic on made-up displays, then with real SDL
 * windows that are closed and opened over the same preferences. A virtual clock times the delayed
 * saving.
 */
#include <gtest/gtest.h>

#include "platform/desktop/memory_preferences.h"
#include "platform/desktop/sdl_window.h"
#include "platform/desktop/window_placement.h"
#include "support/virtual_clock.h"

namespace keeneye::platform {
namespace {

using namespace std::chrono_literals;

class DesktopWindow : public testing::Test {
protected:
    DesktopWindow() {
        // Must come before the window is made, as SDL picks its driver when video starts. The
        // override priority also beats an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        window.emplace("Test", false);
        // Drains the events that opening the window caused, so that a test sees only its own.
        Send({});
    }

    std::vector<InputEvent> Send(std::vector<SDL_Event> raw) {
        for (SDL_Event& event : raw) SDL_PushEvent(&event);
        std::vector<InputEvent> events;
        window->PollEvents(events);
        return events;
    }

    // Optional so that it can be created after the hint is set, and closed and reopened by a test.
    std::optional<SdlWindow> window;
};

TEST_F(DesktopWindow, LeftButtonAndFingerPressAlikeAndOtherButtonsDoNot) {
    const auto press = [](Uint32 device, Uint8 button) {
        return SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .which = device, .button = button, .x = 30, .y = 40}};
    };
    const auto events =
        Send({press(0, SDL_BUTTON_LEFT), press(0, SDL_BUTTON_RIGHT), press(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT)});

    // The right button gives nothing. The finger counts as a press because SDL marks mouse events
    // made from touches with SDL_TOUCH_MOUSEID.
    ASSERT_EQ(events.size(), 2u);
    for (const InputEvent& event : events) {
        const auto [phase, x, y] = std::get<PointerInput>(event);
        EXPECT_EQ(std::tuple(phase, x, y), std::tuple(PointerInput::Phase::Down, 30, 40));
    }
}

TEST_F(DesktopWindow, ClipboardIsPastedOnlyWhileTextIsAskedFor) {
    const SDL_Event paste{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}};
    SDL_SetClipboardText("Ёж");
    // The same keys are an ordinary key press until text input is switched on.
    EXPECT_TRUE(std::holds_alternative<KeyInput>(Send({paste}).at(0)));

    window->SetTextInput(true);
    EXPECT_EQ(std::get<TextInput>(Send({paste}).at(0)).text, "Ёж");
}

TEST(WindowPlacement, GoesBackToItsDisplayAndPlaceOrFallsBackWhenItFitsNoLonger) {
    const std::vector<DesktopDisplay> displays{{"Left", {0, 0, 1920, 1050}}, {"Right", {1920, 0, 1280, 1024}}};
    struct Case {
        const char* what;
        WindowPlacement left;
        std::optional<DesktopBox> back;
    };
    // Places are relative to their display, which for Right begins at 1920: 1920 + 100 gives 2020.
    // At 900 a width of 1000 would reach 1900, past the 1280 available, so the window is centred:
    // 1920 + (1280 - 1000) / 2 = 2060 and (1024 - 600) / 2 = 212. A width of 1600 cannot fit in
    // 1280 at all.
    for (const auto& [what, left, back] : std::vector<Case>{
             {"where it was", {"Right", {100, 50, 1000, 600}}, DesktopBox{2020, 50, 1000, 600}},
             {"on the first display when its own is gone",
              {"Gone", {100, 50, 1000, 600}},
              DesktopBox{100, 50, 1000, 600}},
             {"centred when it would stand over an edge",
              {"Right", {900, 50, 1000, 600}},
              DesktopBox{2060, 212, 1000, 600}},
             {"too large for its display now", {"Right", {0, 0, 1600, 900}}, std::nullopt},
             {"too small to play in", {"Left", {0, 0, 100, 60}}, std::nullopt},
         }) {
        EXPECT_EQ(PlaceAgain(left, displays), back) << what;
    }
    // With no display there is not even a first one to fall back to.
    EXPECT_EQ(PlaceAgain({"Left", {0, 0, 800, 600}}, {}), std::nullopt);
}

/// Counts what reaches the disk.
class SavedPreferences final : public MemoryPreferences {
public:
    void Save() override {
        ++saves;
        // Taken at the moment of saving, so it shows whether the size was set before the save and
        // not after.
        savedWidth = GetInt("window_width");
    }

    int saves = 0, savedWidth = 0;
};

class KeptPlacement : public DesktopWindow {
protected:
    SDL_Window* Raw() const { return SDL_RenderGetWindow(window->Renderer()); }
    std::pair<int, int> SizeNow() const {
        int width = 0, height = 0;
        SDL_GetWindowSize(Raw(), &width, &height);
        return {width, height};
    }
    void Reopen() {
        // The keeper goes first because it refers to the window, and in going it stores the last
        // size. Only then may the window be closed.
        kept.reset();
        window.reset();
        window.emplace("Test", false, false);
        kept = std::make_unique<KeptWindowPlacement>(*window, preferences, clock);
    }

    // The keeper is declared last and so destroyed first, while the preferences and the clock it
    // uses still exist.
    SavedPreferences preferences;
    VirtualClock clock;
    std::unique_ptr<KeptWindowPlacement> kept;
};

TEST_F(KeptPlacement, ComesBackAtTheSizeItWasLeftAtAndAtTheFirstSizeWhenThatFitsNoMore) {
    const auto sizeOf = [&] { return SizeNow(); };
    const auto sdlWindow = [&] { return Raw(); };
    const auto reopen = [&] { Reopen(); };
    reopen();
    const auto first = sizeOf();
    SDL_SetWindowSize(sdlWindow(), 700, 400);
    // Lets the window take in the change of size before it is closed.
    Send({});
    reopen();
    EXPECT_EQ(preferences.GetInt("window_width"), 700);
    EXPECT_EQ(sizeOf(), std::pair(700, 400));

    // Closed before the width is changed, or its parting store would overwrite the 30000.
    kept.reset();
    preferences.SetInt("window_width", 30000);
    reopen();
    EXPECT_EQ(sizeOf(), first);
}

TEST_F(KeptPlacement, IsSavedASecondAfterTheLastChangeSoThatAKillLosesNothing) {
    Reopen();
    // Opening may save by itself, so later counts are relative to this one.
    const int savesAtStart = preferences.saves;
    SDL_SetWindowSize(Raw(), 700, 400);
    Send({});
    clock.Advance(0.6s);
    SDL_SetWindowSize(Raw(), 720, 420);
    Send({});
    // Now 1.2 s after the first change but 0.6 s after the second, so a delay that did not start
    // again would already have saved.
    clock.Advance(0.6s);
    Send({});
    EXPECT_EQ(preferences.saves, savesAtStart) << "the player is still resizing";

    // Brings it to 1.1 s after the last change, which is past the second: one save, with the final
    // width of 720.
    clock.Advance(0.5s);
    Send({});
    EXPECT_EQ(preferences.saves, savesAtStart + 1);
    EXPECT_EQ(preferences.savedWidth, 720);
    clock.Advance(5s);
    Send({});
    EXPECT_EQ(preferences.saves, savesAtStart + 1) << "nothing has changed since";
}

}  // namespace
}  // namespace keeneye::platform

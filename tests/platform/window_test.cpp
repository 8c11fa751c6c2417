#include <gtest/gtest.h>

#include "platform/desktop/memory_preferences.h"
#include "platform/desktop/sdl_window.h"
#include "platform/desktop/window_placement.h"

namespace keeneye::platform {
namespace {

class DesktopWindow : public testing::Test {
protected:
    DesktopWindow() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        window.emplace("Test", false);
        Send({});
    }

    std::vector<InputEvent> Send(std::vector<SDL_Event> raw) {
        for (SDL_Event& event : raw) SDL_PushEvent(&event);
        std::vector<InputEvent> events;
        window->PollEvents(events);
        return events;
    }

    std::optional<SdlWindow> window;
};

TEST_F(DesktopWindow, LeftButtonAndFingerPressAlikeAndOtherButtonsDoNot) {
    const auto press = [](Uint32 device, Uint8 button) {
        return SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .which = device, .button = button, .x = 30, .y = 40}};
    };
    const auto events =
        Send({press(0, SDL_BUTTON_LEFT), press(0, SDL_BUTTON_RIGHT), press(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT)});

    ASSERT_EQ(events.size(), 2u);
    for (const InputEvent& event : events) {
        const auto [phase, x, y] = std::get<PointerInput>(event);
        EXPECT_EQ(std::tuple(phase, x, y), std::tuple(PointerInput::Phase::Down, 30, 40));
    }
}

TEST_F(DesktopWindow, ClipboardIsPastedOnlyWhileTextIsAskedFor) {
    const SDL_Event paste{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}};
    SDL_SetClipboardText("Ёж");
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
    EXPECT_EQ(PlaceAgain({"Left", {0, 0, 800, 600}}, {}), std::nullopt);
}

TEST_F(DesktopWindow, ComesBackAtTheSizeItWasLeftAtAndAtTheFirstSizeWhenThatFitsNoMore) {
    MemoryPreferences preferences;
    const auto sdlWindow = [&] { return SDL_RenderGetWindow(window->Renderer()); };
    const auto sizeOf = [&] {
        int width = 0, height = 0;
        SDL_GetWindowSize(sdlWindow(), &width, &height);
        return std::pair(width, height);
    };
    std::unique_ptr<KeptWindowPlacement> kept;
    const auto reopen = [&] {
        kept.reset();
        window.reset();
        window.emplace("Test", false, false);
        kept = std::make_unique<KeptWindowPlacement>(*window, preferences);
    };
    reopen();
    const auto first = sizeOf();
    SDL_SetWindowSize(sdlWindow(), 700, 400);
    Send({});
    reopen();
    EXPECT_EQ(preferences.GetInt("window_width"), 700);
    EXPECT_EQ(sizeOf(), std::pair(700, 400));

    kept.reset();
    preferences.SetInt("window_width", 30000);
    reopen();
    EXPECT_EQ(sizeOf(), first);
}

}  // namespace
}  // namespace keeneye::platform

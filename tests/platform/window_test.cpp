#include <gtest/gtest.h>

#include "platform/desktop/sdl_window.h"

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

}  // namespace
}  // namespace keeneye::platform

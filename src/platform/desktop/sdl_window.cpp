/*
 * Opens a desktop window through SDL, turns SDL's events into the program's own input events and
 * keeps track of where the window stands. The constructor sets the hints, starts SDL's video, then
 * makes the window and its renderer, in that order. During a poll, Translate maps an event to an
 * input or drops it, and moves and resizes refresh the last normal box. Placement falls back on
 * that box while the window is maximised. Pointer positions are scaled from window points to
 * renderer pixels on the way.
 */
#include "platform/desktop/sdl_window.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "platform/desktop/software_drawing.h"

namespace keeneye::platform {
namespace {

constexpr PixelSize kLargestFirstSize{1920, 1080};
constexpr double kShareOfDisplay = 0.8;
constexpr Seconds kLongestWait{60};

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// The environment overrides each of these.
void SetHints() {
    // Left to choose, SDL settles for a driver that shows nothing. Only Wayland itself is sharp on a scaled desktop.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // The first finger arrives as the mouse.
    // The click that gives the window the focus also arrives as a press inside it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
}

/// The whole of the first display. A fullscreen window is made at that size from the start: with no window manager
/// to make it fill the screen, it would stay at the size it was made with, while SDL draws for the whole screen.
SDL_Rect WholeDisplay() {
    // This size stands if SDL cannot tell the display's bounds.
    SDL_Rect display{0, 0, kLargestFirstSize.width, kLargestFirstSize.height};
    SDL_GetDisplayBounds(0, &display);
    return display;
}

PixelSize FirstSize() {
    SDL_Rect display{0, 0, kLargestFirstSize.width, kLargestFirstSize.height};
    SDL_GetDisplayUsableBounds(0, &display);
    const double scale = std::min({1.0, kShareOfDisplay * display.w / kLargestFirstSize.width,
                                   kShareOfDisplay * display.h / kLargestFirstSize.height});
    return {static_cast<int>(std::lround(kLargestFirstSize.width * scale)),
            static_cast<int>(std::lround(kLargestFirstSize.height * scale))};
}

Key ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_p: return Key::P;
        default: return Key::Other;
    }
}

// SDLK_DELETE is 127, the end of ASCII, so the key in V's place counts only when it types
// something beyond ASCII, such as a Cyrillic letter. On Dvorak that key types K, and Ctrl+K must
// not paste.
bool IsPaste(const SDL_Keysym& key) {
    // By place as well as by letter, for layouts that have no V.
    const bool isV = key.sym == SDLK_v || (key.scancode == SDL_SCANCODE_V && key.sym > SDLK_DELETE);
    return (isV && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

// Empty when SDL returns no string. SDL allocates the text, so SDL_free has to release it.
std::string ClipboardText() {
    const Owned<char, SDL_free> text{SDL_GetClipboardText()};
    return text ? text.get() : "";
}

std::optional<InputEvent> TranslateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusInput{true};
        case SDL_WINDOWEVENT_FOCUS_LOST: return FocusInput{false};
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return ExposeInput{};
        default: return std::nullopt;
    }
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, bool fullscreen, bool shown) : _fullscreen(fullscreen) {
    // This comes before the video starts, because SDL picks its video driver then.
    SetHints();
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    if (!_video.emplace(SDL_INIT_VIDEO).Started()) {
        throw std::runtime_error(std::string("There is no display to open the window on (") + SDL_GetError() + ").");
    }

    const auto [width, height] = FirstSize();
    const SDL_Rect whole = WholeDisplay();
    // Hidden at first, because choosing a renderer may make the window anew.
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window.reset(fullscreen ? SDL_CreateWindow(title.c_str(), whole.x, whole.y, whole.w, whole.h, flags)
                             : SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                                height, flags));
    // Without a window the renderer stays null, so the one check below covers both failures. The
    // -1 lets SDL take the first driver that can do what the flags ask.
    if (_window) _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!_renderer) throw std::runtime_error(std::string("The window cannot be opened (") + SDL_GetError() + ").");

    SDL_SetWindowMinimumSize(_window.get(), kSmallestSize.width, kSmallestSize.height);
    // On a desktop SDL starts with text input on. Until SetTextInput turns it on, keys must not
    // produce text, nor Ctrl+V a paste.
    SDL_StopTextInput();
    if (shown) Show(std::nullopt, false);
}

// The box is set while the window may still be hidden, so that it appears in its place.
// NoteNormalBox has to follow SDL_ShowWindow, because a hidden window has no normal box, and to
// precede maximising, so that there is a box to go back to. A fullscreen window ignores both
// arguments.
void SdlWindow::Show(std::optional<DesktopBox> box, bool maximized) {
    if (box && !_fullscreen) {
        SDL_SetWindowSize(_window.get(), box->width, box->height);
        SDL_SetWindowPosition(_window.get(), box->x, box->y);
    }
    SDL_ShowWindow(_window.get());
    NoteNormalBox();
    if (maximized && !_fullscreen) SDL_MaximizeWindow(_window.get());
}

std::vector<DesktopDisplay> SdlWindow::Displays() const {
    std::vector<DesktopDisplay> displays;
    for (int index = 0; index < SDL_GetNumVideoDisplays(); ++index) {
        SDL_Rect usable{};
        // A display without known bounds is left out, so a position in the result need not be
        // SDL's display index.
        if (SDL_GetDisplayUsableBounds(index, &usable) != 0) continue;
        const char* name = SDL_GetDisplayName(index);
        displays.push_back({name ? name : "", {usable.x, usable.y, usable.w, usable.h}});
    }
    return displays;
}

std::optional<WindowPlacement> SdlWindow::Placement() const {
    const int display = SDL_GetWindowDisplayIndex(_window.get());
    // A maximised or minimised window has no normal box now, so the last one noted stands in.
    const std::optional<DesktopBox> box = NormalBox() ? NormalBox() : _normalBox;
    SDL_Rect usable{};
    if (!box || display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return std::nullopt;
    const char* name = SDL_GetDisplayName(display);
    // The position is kept relative to the usable corner of the display, so it holds if the
    // display moves within the desktop. A window at 2020, 140 on a display whose usable area
    // starts at 1920, 40 is stored as 100, 100.
    return WindowPlacement{name ? name : "",
                           {box->x - usable.x, box->y - usable.y, box->width, box->height},
                           (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MAXIMIZED) != 0};
}

std::optional<DesktopBox> SdlWindow::NormalBox() const {
    constexpr Uint32 kNotNormal = SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN |
                                  SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_HIDDEN;
    if (SDL_GetWindowFlags(_window.get()) & kNotNormal) return std::nullopt;
    DesktopBox box;
    SDL_GetWindowPosition(_window.get(), &box.x, &box.y);
    SDL_GetWindowSize(_window.get(), &box.width, &box.height);
    return box;
}

// Keeps the earlier box when the window is in no normal state.
void SdlWindow::NoteNormalBox() {
    if (const std::optional<DesktopBox> box = NormalBox()) _normalBox = box;
}

// In the renderer's pixels, which on a dense display outnumber the window's points.
PixelSize SdlWindow::Size() const {
    PixelSize size;
    SDL_GetRendererOutputSize(_renderer.get(), &size.width, &size.height);
    return size;
}

bool SdlWindow::IsMinimized() const {
    return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// Zero when SDL does not know the rate or the mode cannot be read.
int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    return mode.refresh_rate;
}

// Empties SDL's queue and appends to `events` without clearing it. The callback runs once per
// poll, after the last event, even when nothing arrived.
void SdlWindow::PollEvents(std::vector<InputEvent>& events) {
    bool placed = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_WINDOWEVENT) {
            const Uint8 change = event.window.event;
            // A resize that comes from maximising changes nothing here, since NormalBox refuses a
            // maximised window.
            if (change == SDL_WINDOWEVENT_MOVED || change == SDL_WINDOWEVENT_SIZE_CHANGED) NoteNormalBox();
            placed = placed || change == SDL_WINDOWEVENT_MOVED || change == SDL_WINDOWEVENT_SIZE_CHANGED ||
                     change == SDL_WINDOWEVENT_MAXIMIZED || change == SDL_WINDOWEVENT_RESTORED;
        }
        if (auto input = Translate(event)) events.push_back(std::move(*input));
    }
    if (onPolled) onPolled(placed);
}

void SdlWindow::WaitForInput(Seconds timeout) {
    // Rounded up, because a wait of 0.4 ms cut down to 0 would return at once and keep the caller
    // spinning. The clamp turns negative waits into 0 and keeps the count within an int, at 60000
    // at most.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::clamp(timeout, Seconds::zero(), kLongestWait));
    // With a null event SDL leaves what arrived in the queue, for PollEvents to take.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
}

void SdlWindow::Sleep(Seconds duration) {
    std::this_thread::sleep_for(duration);
}

void SdlWindow::SetTextInput(bool enabled) {
    if (enabled) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void SdlWindow::SetIcon(const Bitmap& icon) {
    // Icons are read as straight alpha. Premultiplied colours would darken the soft edges.
    const Bitmap straight = Unpremultiplied(icon);
    if (const SurfacePtr surface = SurfaceOver(straight)) SDL_SetWindowIcon(_window.get(), surface.get());
}

std::optional<InputEvent> SdlWindow::Translate(const SDL_Event& event) const {
    using Phase = PointerInput::Phase;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            const auto [x, y] = ToPixels(event.button.x, event.button.y);
            return PointerInput{event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, x, y};
        }
        case SDL_MOUSEMOTION: {
            const auto [x, y] = ToPixels(event.motion.x, event.motion.y);
            return PointerInput{Phase::Move, x, y};
        }
        case SDL_MOUSEWHEEL: {
            const auto [x, y] = ToPixels(event.wheel.mouseX, event.wheel.mouseY);
            return WheelInput{event.wheel.preciseX, event.wheel.preciseY, x, y};
        }
        case SDL_KEYDOWN:
            // While text is being typed, a paste replaces the key press with the clipboard's text.
            // The release still arrives as a KeyInput, so a release may come without its press.
            if (SDL_IsTextInputActive() && IsPaste(event.key.keysym)) return TextInput{ClipboardText()};
            return KeyInput{ToKey(event.key.keysym.sym), true};
        case SDL_KEYUP: return KeyInput{ToKey(event.key.keysym.sym), false};
        case SDL_TEXTINPUT: return TextInput{event.text.text};
        case SDL_WINDOWEVENT: return TranslateWindowEvent(event.window);
        case SDL_QUIT: return QuitInput{};
        default: return std::nullopt;
    }
}

// With a window of 800 by 450 points drawn at 1600 by 900 pixels, x = 100 becomes 100 * 1600 / 800
// = 200. Starting the sizes at 1 keeps the division valid if SDL does not fill them in.
SDL_FPoint SdlWindow::ToPixels(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(_window.get(), &width, &height);
    const PixelSize pixels = Size();
    return {static_cast<float>(x * pixels.width) / static_cast<float>(width),
            static_cast<float>(y * pixels.height) / static_cast<float>(height)};
}

}  // namespace keeneye::platform

/*
 * Feeds the game random input. Act chooses by mood between sensible play and fidgeting and then
 * pauses, while HeadHome goes about it carefully, one move at a time. Moves look up the live scene
 * through Targets, turn a node into an Aim of spot and path, and push raw events into the window.
 * Those wait there until Wait steps some frames, and notes to the habitat tell what was done.
 */
#include "support/monkey.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "game/frame/entry.h"
#include "game/match/gameplay_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "support/scene_driver.h"
#include "support/targets.h"

namespace keeneye {
namespace {

using Phase = platform::PointerInput::Phase;
using platform::Key;

constexpr Seconds kCoarsestFrame = 0.25s;
constexpr int kFramesInShortWait = 3;
constexpr Seconds kCarefulPause = 0.75s;
/// How many moves a careful player waits for the pictures before trying the match's buttons.
constexpr int kPatience = 40;

/// In taps: how much sooner a careful player tries a way out than any other control, and a curious one later.
constexpr int kWayOutBias = 3;
// Looked for anywhere in a node's name and with case: "close_button" matches, "Close" does not.
constexpr std::string_view kWaysOut[] = {"close", "back", "home", "cancel", "skip"};

bool IsWayOut(const Node& node) {
    return std::ranges::any_of(kWaysOut, [&](std::string_view word) { return node.Name.find(word) != word.npos; });
}

}  // namespace

void Monkey::Act() {
    Chance(_mood.playing) ? PlayOn() : Fidget();
    Wait(_mood.longestPause * _random.Value());
}

void Monkey::ChangeMood() {
    // Each has a name, the chance that Act plays on instead of fidgeting, and the longest pause
    // after it.
    constexpr Mood kMoods[] = {{"keen", 0.95f, 2s},   {"keen", 0.85f, 3s},    {"curious", 0.02f, 2s},
                               {"curious", 0.1f, 3s}, {"restless", 0.5f, 1s}, {"frantic", 0.4f, 0.1s},
                               {"dozy", 0.4f, 20s}};
    _mood = AnyOf(kMoods);
    _habitat.note(fmt::format("turns {}", _mood.name));
}

void Monkey::HeadHome(Tries& tries) {
    const Targets targets = Targets::Find();
    const bool isLed = Entry::Tutorial().IsTutorialActive;
    // In a match with nothing on top the pictures should come by themselves, so its buttons, which
    // might leave it, are spared at first.
    const bool awaitsPictures = Entry::Game().IsActive() && Entry::Popups().CurrentPopups().empty() && !isLed;
    if (const auto difference = FirstInReach(targets.Differences)) {
        _movesWithoutPictures = 0;
        Tap(*difference);
    } else if (!awaitsPictures || ++_movesWithoutPictures > kPatience) {
        // Reached at once when no pictures are awaited. Otherwise it takes the 41st such move
        // since the last difference, after about 30 seconds at 0.75s a move.
        std::vector<const Node*> controls = targets.Controls;
        // The main screen is the goal, so its controls are left alone, unless a tutorial may want
        // one of them tapped.
        if (!isLed)
            std::erase_if(controls, [](const Node* node) { return PathOf(*node).find("/Main/") != std::string::npos; });
        if (const auto control = LeastTried(controls, tries, -kWayOutBias)) Tap(*control);
    }
    Wait(kCarefulPause);
}

void Monkey::Wait(Seconds span) {
    // A pause of 0.75s makes three frames of 0.25s. One of 20s would need far longer frames, so
    // the limit turns it into 80.
    const Seconds frame = std::clamp(span / kFramesInShortWait, SceneDriver::kFrame, kCoarsestFrame);
    // Steps at least one frame, even for a span of zero; Drag relies on that.
    for (int left = std::max(1, static_cast<int>(std::lround(span / frame))); left > 0; --left) _habitat.step(frame);
}

void Monkey::PlayOn() {
    const Targets targets = Targets::Find();
    if (const auto difference = FirstInReach(Shuffled(targets.Differences))) return Tap(*difference);
    // With no difference in reach during a match, mostly does nothing, so that it seldom wanders
    // off through the match's buttons.
    if (Entry::Game().IsActive() && Entry::Popups().CurrentPopups().empty() && Chance(0.9f)) return;

    std::vector<const Node*> controls = Shuffled(targets.Controls);
    // Moves the play button and the ways out to the front of the shuffled list. When the chance
    // below fails, another shuffle undoes the preference.
    std::ranges::partition(controls, [](const Node* node) { return node->Name == "play" || IsWayOut(*node); });
    if (const auto control = FirstInReach(Chance(0.7f) ? controls : Shuffled(controls))) Tap(*control);
}

void Monkey::Fidget() {
    // The limits below add up, so the distance between two is the weight: hammering takes the
    // rolls from 46 to 53, and typing whatever reaches 96.
    const int roll = _random.Range(0, 100);
    if (roll < 46) return Tap(AnyControl());
    if (roll < 54) return Hammer(Chance(0.7f) ? AnyControl() : Anywhere());
    if (roll < 60) return Tap(Anywhere());
    if (roll < 76) {
        // Two taps within one frame, on one control or on two.
        const Aim first = AnyControl();
        const Aim second = Chance(0.5f) ? first : AnyControl();
        Tap(first);
        return Tap(second);
    }
    if (roll < 82) return Hold(AnyControl());
    if (roll < 88) return Drag(Chance(0.7f) ? AnyControl() : Anywhere());
    if (roll < 92) return TurnWheel(AnyControl());
    if (roll < 96) return PressKey();
    Type();
}

void Monkey::Tap(const Aim& aim) {
    _habitat.note("taps " + aim.path);
    Point(Phase::Down, aim.spot);
    // No frame passes between press and release, so the game finds both in one poll.
    Point(Phase::Up, aim.spot);
}

void Monkey::Hammer(const Aim& aim) {
    // Drawn once, so the whole series keeps one rhythm.
    const Seconds gap{_random.Range(0.f, 0.4f)};
    for (int left = _random.Range(2, 8); left > 0; --left) {
        // The spot is not looked up again, so later taps may land on whatever has taken the
        // control's place.
        Tap(aim);
        Wait(gap);
    }
}

void Monkey::Hold(const Aim& aim) {
    _habitat.note("holds " + aim.path);
    Point(Phase::Down, aim.spot);
    Wait(Seconds(_random.Range(0.1f, 8.f)));
    // No release is pushed here, so for the game the pointer stays down.
    if (Chance(0.2f)) return _habitat.note("lets go outside the window");
    _habitat.note("lets go");
    Point(Phase::Up, aim.spot);
}

void Monkey::Drag(const Aim& aim) {
    _habitat.note("drags " + aim.path);
    // Stretched by a fifth, so that a drag can end beyond the window's edge.
    const Vec2 to = Anywhere().spot * 1.2f;
    Point(Phase::Down, aim.spot);
    for (const float share : {0.1f, 0.5f, 1.f}) {
        Point(Phase::Move, Lerp(aim.spot, to, share));
        // One frame for each move, so the game sees the pointer travel and not just arrive.
        Wait(0s);
    }
    Point(Phase::Up, to);
}

void Monkey::TurnWheel(const Aim& aim) {
    _habitat.note("turns the wheel over " + aim.path);
    // Aims are in world units, but the window's events are in pixels.
    const Vec2 pixel = Engine::Current().WorldToPixels(aim.spot);
    _habitat.window.Push(platform::WheelInput{_random.Range(-2.f, 2.f), _random.Range(-9.f, 9.f), pixel.x, pixel.y});
}

void Monkey::PressKey() {
    const int key = _random.Range(0, static_cast<int>(Key::P) + 1);
    _habitat.note(fmt::format("presses key {}", key));
    for (const bool down : {true, false}) _habitat.window.Push(platform::KeyInput{static_cast<Key>(key), down});
}

void Monkey::Type() {
    // Besides plain words: a blank, other scripts, an emoji, format braces, an unclosed tag,
    // quotes and control characters, bytes that are not valid UTF-8, and a very long text.
    const std::string kTexts[] = {
        "Ann", "1",      "2",    " ",          "Zoë",      "Жанна",    "名前",
        "🙂",  "a@b.cd", "{0}{", "<b><color=", "\"\\\n\t", "\xFF\xC3", std::string(3000, 'w')};
    const std::string& text = AnyOf(kTexts);
    // Taps each text field in reach, in random order. The text is sent even if there is none.
    for (const Node* node : Shuffled(Targets::Find().Controls)) {
        const auto field = node->Get<KeyboardTarget>() ? FirstInReach({node}) : std::nullopt;
        if (field) Tap(*field);
    }
    // Cut to 20 bytes to keep the long text out of the notes, and printed with odd bytes escaped.
    _habitat.note("types " + testing::PrintToString(text.substr(0, 20)));
    _habitat.window.Push(platform::TextInput{text});
}

std::optional<Monkey::Aim> Monkey::FirstInReach(const std::vector<const Node*>& nodes) {
    // The order of the nodes is their priority: the first with a spot to tap wins.
    for (const Node* node : nodes) {
        if (const auto spot = SpotOn(*node, _random)) return Aim{*spot, PathOf(*node)};
    }
    return std::nullopt;
}

std::vector<const Node*> Monkey::Shuffled(std::vector<const Node*> nodes) {
    // Fills the places from the back, each with a random pick from those not yet placed. Lists of
    // none or one skip the loop.
    for (std::size_t left = nodes.size(); left > 1; --left) std::swap(nodes[left - 1], nodes[_random.Next() % left]);
    return nodes;
}

std::optional<Monkey::Aim> Monkey::LeastTried(const std::vector<const Node*>& nodes, Tries& tries, int wayOutBias) {
    std::multimap<int, const Node*> byTries;
    // Equal scores keep the order of insertion, so shuffling first settles ties by chance. With a
    // bias of -3, a way out tried twice scores -1 and still goes before an untried control at 0;
    // with +3 it has to wait until the others have had three taps.
    for (const Node* node : Shuffled(nodes)) byTries.emplace(tries[PathOf(*node)] + wayOutBias * IsWayOut(*node), node);
    std::vector<const Node*> ranked;
    for (const auto& [count, node] : byTries) ranked.push_back(node);
    std::optional<Aim> aim = FirstInReach(ranked);
    // Only the control that is handed out is counted, not those passed over as out of reach.
    if (aim) ++tries[aim->path];
    return aim;
}

/// Half of the time one that is still new, or else the deeper screens would hardly ever be reached.
Monkey::Aim Monkey::AnyControl() {
    const std::vector<const Node*> controls = Targets::Find().Controls;
    // `_tries` is the monkey's own tally, apart from the one that HeadHome is given.
    const auto control = Chance(0.5f) ? LeastTried(controls, _tries, kWayOutBias) : FirstInReach(Shuffled(controls));
    // With no control in reach any spot will do, so callers always get an aim.
    return control ? *control : Anywhere();
}

Monkey::Aim Monkey::Anywhere() {
    const Vec2 spot = Engine::Current().Root().WorldRect().At({_random.Value(), _random.Value()});
    return {spot, fmt::format("({:.0f}, {:.0f})", spot.x, spot.y)};
}

void Monkey::Point(Phase phase, Vec2 position) {
    const Vec2 pixel = Engine::Current().WorldToPixels(position);
    _habitat.window.Push(platform::PointerInput{phase, pixel.x, pixel.y});
}

}  // namespace keeneye

/*
 * Plays the game at random from a seed, on a clock that moves only as the test moves it. The
 * monkey acts, and calls back into Step to let frames pass and into Note to record what it does.
 * Run alternates bouts of such play with trips to the main screen, where the balance and the size
 * of the scene are checked. Refused requests are written to the console as errors, CheckConsole
 * turns console errors into exceptions, and the one catch in Run reports whatever was thrown.
 */
#include "game/soak/soak.h"

#include <algorithm>
#include <filesystem>
#include <span>

#include <fmt/format.h>

#include "engine/routine/scheduler.h"
#include "engine/tween/tweener.h"
#include "game/match/gameplay_manager.h"
#include "game/server/server_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

constexpr std::size_t kActionsInReport = 40;
/// Enough for a whole championship, with a tutorial after it.
constexpr Seconds kWayHomeBudget = 10min;
/// Well short of the 30 s after which the game fetches the profile anyway.
constexpr Seconds kBalanceBudget = 10s;

/// What the server may answer to a game that asks in good faith.
constexpr std::string_view kFairRefusals[] = {
    "Not enough coins",  // Two purchases were on their way at once.
    "Not enough stars",  // The estate leaves both of these checks to the server.
    "Another item must be improved first",
    "No more videos today",  // The answers that count them down were still on their way.
};

// Picks by the remainder of three: seed 3 gives a new player, 1 a veteran, 2 a player without
// coins. Among veterans the parity decides the rooms, so seed 1 has one room and seed 4 has eight.
GameSetup AccountFor(int seed) {
    // One outfit short of the next room: the second, or for an even seed the last.
    const auto veteran = [rooms = seed % 2 == 0 ? 8 : 1](backend::Player& player) {
        player.coins = 5000;
        player.stars = 900;
        player.games_played = player.win_count = 30;
        player.season.league_id = 5;
        player.box_coins = 90;
        player.rooms.clear();
        player.girls.clear();
        // Room n holds girls 2n - 1 and 2n, all at 5 but the very last, who is at 4. One room
        // gives {1, 5}, {2, 4}; eight rooms give girls 1 to 15 at 5 and girl 16 at 4.
        for (int room = 1; room <= rooms; ++room) {
            player.rooms.push_back(room);
            player.girls.insert(player.girls.end(), {{2 * room - 1, 5}, {2 * room, room < rooms ? 5 : 4}});
        }
    };
    switch (seed % 3) {
        case 0: return NewPlayer();
        case 1: return PlayerAtLevel(31).With(veteran);
        default: return PlayerAtLevel(3).With([](backend::Player& player) { player.coins = 0; });
    }
}

/// A room counts as one, since it fills up as the player gets on.
std::size_t CountNodes(const Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.StoredChildren()) count += node.Name == "room" ? 1 : CountNodes(*child);
    return count;
}

}  // namespace

// The members are built in the order of the header: the monkey needs the window of `_game` and a
// number from `_random`, so both come before it. Step and Note are only bound here; they use
// members that are built after the monkey.
Soak::Soak(int seed)
    : _seed(seed),
      _game(AccountFor(seed)),
      _random(seed),
      _monkey({_game.platform.window, std::bind_front(&Soak::Step, this), std::bind_front(&Soak::Note, this)},
              _random.Next()) {
    const std::filesystem::path folder = std::filesystem::path(ShotsFolder()).parent_path() / "soak";
    // The stream creates no folders, so without this the diary would silently stay empty. A second
    // run of the same seed overwrites the first one's diary.
    std::filesystem::create_directories(folder);
    _diary.open(folder / fmt::format("{}.actions", seed));
    _game.platform.http.Intercept("/api/", [this](const platform::HttpRequest& request) {
        // Copies the request, since the check runs when the answer is delivered, which may be many
        // frames later.
        const auto check = [this, request](platform::HttpResponse& answer) { CheckAnswer(request, answer.body); };
        return platform::Reply{.edit = check, .held = _lag > 0s};
    });
}

void Soak::Run(Seconds span) {
    try {
        while (_played < span) {
            // At least one bout, then another with a chance of 0.6 each time: on average 2.5 bouts
            // between two trips home, as long as time is left.
            do PlayBout();
            while (_random.Value() < 0.6f && _played < span);
            ComeHome();
            CheckBalance();
            CheckGrowth();
            CheckConsole();
        }
    } catch (const std::exception& fault) {
        const std::string shot = fmt::format("soak_{}", _seed);
        ADD_FAILURE() << fmt::format("Seed {}: {}\nSee build/shots/{}.png. The last actions:\n{}", _seed, fault.what(),
                                     shot, fmt::join(_lastActions, "\n"));
        _game.Screenshot(shot);
    }
    const backend::Player player = _game.StoredPlayer();
    fmt::print("Seed {}: {:.2f} h, {} actions, {} matches, level {}, room {}. Saw {}\n", _seed, _played / 1h, _actions,
               _matches, player.level, player.rooms.size(), fmt::join(_windowsSeen, " "));
}

// Every draw from `_random` shifts those that follow, so an added or removed draw makes a known
// seed play out differently.
void Soak::PlayBout() {
    _monkey.ChangeMood();
    _lag = Seconds(_random.Value() < 0.3f ? _random.Range(0.1f, 4.f) : 0);
    Note(fmt::format("gets answers after up to {:.1f} s", _lag.count()));
    for (int left = _random.Range(10, 90); left > 0; --left) {
        if (_random.Value() < 0.02f) UpsetTheMachine();
        _monkey.Act();
        // Runs the code that draws; seldom, since unpacking the pictures costs more than all the rest.
        if (_random.Value() < 0.005f) Engine::Current().Paint();
        CheckConsole();
    }
    // Answers still held go out with the next frame, and the way home and its checks are not
    // slowed by the lag.
    _lag = 0s;
}

void Soak::UpsetTheMachine() {
    constexpr platform::PixelSize kSizes[] = {{1280, 720}, {1024, 768}, {2560, 1080}, {320, 180}, {600, 900}};
    platform::TestPlatform& machine = _game.platform;
    // The game gets up to 2 s of frames to notice that it lost the focus. Then the clock jumps
    // with no frame in between, so the game meets the whole absence at once.
    const auto goAway = [&](Seconds span) {
        Note(fmt::format("goes away for {:.0f} s", span.count()));
        machine.window.Push(platform::FocusInput{false});
        _monkey.Wait(Seconds(_random.Range(0.f, 2.f)));
        machine.clock.Advance(span);
        machine.window.Push(platform::FocusInput{true});
    };
    const int roll = _random.Range(0, 100);
    if (roll < 35) {
        machine.window.size = kSizes[_random.Next() % std::size(kSizes)];
        Note(fmt::format("resizes the window to {} x {}", machine.window.size.width, machine.window.size.height));
    } else if (roll < 65) {
        goAway(Seconds(_random.Range(0, 60)));
    } else if (roll < 80) {
        goAway(300s);
    } else if (roll < 88) {
        goAway(24h * _random.Range(1, 9));
    } else if (roll < 97) {
        Note("plays on into the next day");
        // Unlike in goAway, the window keeps its focus, so the date changes under a game that is
        // being played.
        machine.clock.SetUtcNow(machine.clock.UtcNow() + 24h);
    } else {
        Note("starts the game anew");
        _game.Quit();
        _game.Launch();
    }
    _monkey.Wait(0s);
}

void Soak::Step(Seconds frame) {
    // Held answers go out together, once per `_lag`. With a lag of 2 s a request waits anything up
    // to 2 s, depending on when in that span it was made. With no lag this holds on every frame.
    if (_sinceAnswers += frame; _sinceAnswers >= _lag) {
        _sinceAnswers = 0s;
        _game.platform.http.Release();
    }
    _game.platform.clock.Advance(frame);
    Engine::Current().Step();
    ShowWhatWaits();
    // Counts only time that was played in frames. The jumps of UpsetTheMachine add nothing, so
    // they neither shorten a run nor use up a deadline.
    _played += frame;
}

void Soak::Note(const std::string& action) {
    ++_actions;
    for (const std::string_view holder : {"/screens/", "/popups/"}) {
        // An action on ".../popups/Wait/buy" adds "Wait" to the windows seen. With no further
        // slash the whole rest is taken.
        if (const auto at = action.find(holder); at != action.npos) {
            const std::string below = action.substr(at + holder.size());
            _windowsSeen.insert(below.substr(0, below.find('/')));
        }
    }
    _lastActions.push_back(fmt::format("{:9.2f} {}", _played.count(), action));
    _diary << _lastActions.back() << '\n' << std::flush;
    if (_lastActions.size() > kActionsInReport) _lastActions.pop_front();
}

void Soak::CheckAnswer(const platform::HttpRequest& request, const std::string& body) {
    // Only requests with "/api/" in their address are intercepted, so the search succeeds.
    const std::string path = request.url.substr(request.url.find("/api/"));
    // Counts before the status is looked at, so a refused report of a match counts too.
    _matches += path == "/api/complete_match/";
    if (!body.starts_with(R"({"status":)") || body.starts_with(R"({"status":0)")) return;
    Note(fmt::format("is refused at {}: {}", path, body));
    // A match that a reload has given up may still be reporting when the next one has begun.
    const bool isOfAnotherMatch = request.body.find("match_id") != request.body.npos &&
                                  request.body.find(Entry::Server().CurrentMatchId()) == request.body.npos;
    // A late request for a match that is no longer current may be refused. Only complete_match
    // gets no such pardon: a refusal of it is judged like any other.
    if (isOfAnotherMatch && path != "/api/complete_match/") return;
    if (std::ranges::none_of(kFairRefusals, [&](std::string_view fair) { return body.find(fair) != body.npos; })) {
        // Written to the console rather than thrown, because this runs while an answer is being
        // delivered. CheckConsole raises it afterwards, under the catch in Run.
        _game.platform.console.Write(platform::Severity::Error, "The game should not have asked " + path + ": " + body);
    }
}

void Soak::ComeHome() {
    Note("heads for the main screen");
    Monkey::Tries tries;
    // At home twice in a row, since the main screen takes a moment to bring up its news.
    const Seconds deadline = _played + kWayHomeBudget;
    // HeadHome and the console check come before each look, so even a game that is home already
    // goes through two rounds. One look that finds it elsewhere starts the count again.
    for (int atHome = 0; atHome < 2; atHome = IsAtHome() ? atHome + 1 : 0) {
        if (_played > deadline) throw std::runtime_error("There is no way to the main screen");
        _monkey.HeadHome(tries);
        CheckConsole();
    }
}

bool Soak::IsAtHome() {
    // Loading is asked about first, so the managers are not consulted while the game is still
    // starting. Waiting reports count as not at home, since their answers may still change the
    // balance.
    return Entry::IsGameLoaded() && !Entry::Game().IsBusy() && !Entry::Tutorial().IsTutorialActive &&
           !Entry::Server().HasWaitingReports() && Entry::Popups().CurrentPopups().empty() && _game.CanTap("Main/play");
}

void Soak::CheckConsole() {
    const std::vector<std::string> faults = _game.ConsoleFaults();
    // Cleared before the throw, so that a fault is reported once. Dropping the recorded requests
    // as well keeps a long run from piling them up.
    _game.platform.console.Clear();
    _game.platform.http.ClearRequests();
    if (!faults.empty()) throw std::runtime_error(fmt::format("On the console: {}", fmt::join(faults, "\n")));
}

void Soak::CheckBalance() {
    // Looks once a second, as an answer may still be on its way to the labels. If the game leaves
    // the main screen meanwhile, the check ends without a verdict, for the labels are no longer
    // there to compare.
    for (const Seconds deadline = _played + kBalanceBudget; IsAtHome(); _monkey.Wait(1s)) {
        const backend::Player player = _game.StoredPlayer();
        const std::string stored = fmt::format("{} coins and {} stars", player.coins, player.stars);
        const std::string shown =
            fmt::format("{} coins and {} stars", _game.TextOf("Main/coins"), _game.TextOf("Main/stars"));
        if (shown == stored) return;
        if (_played > deadline) throw std::runtime_error("The screen shows " + shown + ", the server has " + stored);
    }
}

/// Effects come and go, so what counts is the least that the latest visits have found, against the most of the first.
void Soak::CheckGrowth() {
    constexpr std::size_t kVisits = 5;
    Engine& engine = Engine::Current();
    _censuses.push_back({CountNodes(engine.Root()), engine.Routines().Count(), engine.Tweens().Count()});
    const Census& now = _censuses.back();
    Note(fmt::format("is home, with {} nodes, {} routines and {} tweens", now.nodes, now.routines, now.tweens));
    if (_censuses.size() < 2 * kVisits) return;

    // With a slack of 30, if the first five visits had at most 210 nodes, the latest five fail
    // once even the smallest of them has 241. A single crowded visit among the latest therefore
    // does no harm. The ten visits required above keep the two groups apart.
    const auto check = [&](const char* what, std::size_t Census::* count, std::size_t slack) {
        const std::size_t first = std::ranges::max(std::span(_censuses).first(kVisits), {}, count).*count;
        const std::size_t latest = std::ranges::min(std::span(_censuses).last(kVisits), {}, count).*count;
        if (latest > first + slack) throw std::runtime_error(fmt::format("{} {} have become {}", first, what, latest));
    };
    check("nodes", &Census::nodes, 30);
    check("routines", &Census::routines, 5);
    check("tweens", &Census::tweens, 10);
}

}  // namespace keeneye

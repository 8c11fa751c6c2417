/*
 * Checks the game's root through a whole driven game: its frame rate, its single instance, the
 * queue that carries work to the main thread, the routine host and the log mask. Configuration
 * parsing and the text and time helpers are then tested without a game. Where the platform has to
 * be prepared first, the driver is made with NotLaunched(), the fake services are set, and only
 * then does Launch() follow.
 */
#include <thread>

#include <gmock/gmock.h>

#include "game/frame/async_util.h"
#include "game/frame/main_config.h"
#include "game/frame/sentry_logger.h"
#include "game/frame/utilities.h"
#include "game/match/gameplay_manager.h"
#include "support/fake_services.h"
#include "support/game_driver.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using testing::ElementsAre;

Routine Nothing() {
    co_return;
}

TEST(Root, TheFrameRateFollowsTheDisplayWithinLimits) {
    // The refresh rate is held between 30 and 60: 0 is raised to 30, 45 stays as it is and 120 is
    // cut to 60.
    for (const auto& [refreshRate, frameRate] : {std::pair{0, 30}, {45, 45}, {120, 60}}) {
        GameDriver game{NewPlayer().NotLaunched()};
        game.platform.window.refreshRate = refreshRate;
        game.Launch();
        EXPECT_EQ(Engine::Current().TargetFrameRate, frameRate);
    }
}

TEST(Root, ASecondRootRemovesItselfAndTheFirstGoesOn) {
    GameDriver game;
    Entry& first = Entry::Instance();
    // The Ref turns false once its node is gone, which is how the test sees after one step that
    // the second root has left.
    const Ref<Node> second{Engine::Current().Root().AddChild("Entry 2")};
    second->AddComponent<Entry>(game.platform.services, game.settings, ContentFolder());
    game.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(&Entry::Instance(), &first);
    game.Tap("Main/play");
    game.WaitUntil([] { return Entry::Game().IsActive(); }, 10s, "the match");
}

TEST(Root, ActionsFromOtherThreadsRunOnceEachAndInOrder) {
    GameDriver game;
    game.ExpectError("a bad action");
    std::vector<int> ran;
    // The thread is joined before the first step, so all the outer actions are queued by then and
    // no two threads touch the vector at once.
    std::thread([&] {
        Entry::ExecuteInMainThread([&] { Entry::ExecuteInMainThread([&] { ran.push_back(3); }); });
        Entry::ExecuteInMainThread([&] { ran.push_back(1); });
        Entry::ExecuteInMainThread([] { throw std::runtime_error("a bad action"); });
        Entry::ExecuteInMainThread([&] { ran.push_back(2); });
    }).join();
    // The outer action puts 3 at the end of the queue, which then holds 1, the throwing action, 2
    // and 3. The throw ends this step's run after 1, and the rest waits for the next step.
    game.Step();
    EXPECT_THAT(ran, ElementsAre(1));
    game.Step();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST(Root, TheRoutineHostCallsBackUnlessItIsDisposed) {
    GameDriver game;
    std::string calls;
    // A routine that never suspends calls back within Execute() itself. A delay of 0 s still waits
    // for a step, so Dispose() can stop it together with its callback. The call made after
    // Dispose() shows that the host goes on working.
    AsyncUtil::Execute(Nothing(), [&] { calls += "at once "; });
    AsyncUtil::Execute(AsyncUtil::DelayedCallRoutine([&] { calls += "stopped "; }, 0s), [&] { calls += "stopped "; });
    AsyncTool::Dispose();
    AsyncUtil::DelayerCall([&] { calls += "later"; });
    EXPECT_EQ(calls, "at once ");
    game.Step();
    EXPECT_EQ(calls, "at once later");
}

TEST(Logging, TheMaskDecidesOnErrorsAndBreadcrumbsOnceTheConfigurationIsThere) {
    GameDriver game{NewPlayer().NotLaunched()};
    // The maintenance flag brings up a message, and waiting for it tells the test that the mask is
    // in force. 9 is 1 + 8, so of the errors 1, 16 and 32 only 1 is left, and of the breadcrumbs
    // 2, 4 and 8 only 8.
    game.platform.http.Intercept("main_config.json",
                                 platform::Reply::With(200, R"({"LoggingType": 9, "isServerWorksInProgress": true})"));
    game.AllowError("probe");
    game.Launch();
    const auto probe = [&] {
        game.platform.console.Clear();
        game.platform.crashReports.breadcrumbs.clear();
        for (int bit = 1; bit <= 64; bit *= 2) Entry::LogFormat(static_cast<LogErrorType>(bit), "probe {0}", bit);
    };
    probe();
    EXPECT_THAT(game.platform.console.Errors(), ElementsAre("probe 1", "probe 16", "probe 32"));
    EXPECT_THAT(game.platform.crashReports.breadcrumbs, ElementsAre("probe 2", "probe 4", "probe 8"));

    game.WaitFor("Inform");
    probe();
    EXPECT_THAT(game.platform.console.Errors(), ElementsAre("probe 1"));
    EXPECT_THAT(game.platform.crashReports.breadcrumbs, ElementsAre("probe 8"));
    EXPECT_EQ(game.platform.console.Count("probe"), 4);

    auto& logger = game.Get<SentryLogger>("SentryLogger");
    // The newest 100 are kept, so 1 to 50 drop out and 51 comes first.
    for (int i = 1; i <= 150; ++i) logger.AddBreadcrumb(std::to_string(i));
    logger.SendEvent("error", "by hand");
    const auto& crumbs = game.platform.crashReports.events.at(0).breadcrumbs;
    ASSERT_EQ(crumbs.size(), 100);
    EXPECT_EQ(crumbs.front().message, "51");
    EXPECT_EQ(crumbs.front().timestamp, "2026-03-02T12:00:00");
}

TEST(MainConfig, ChoosesItsServerAndRefusesWhatIsNoConfiguration) {
    const auto serverOf = [](int type) {
        return MainConfig::Parse(
                   Format(R"({{"ServerType":{0},"AndroidProductionServerURL":"p","AndroidTestServerURL":"t"}})", type))
            ->GetServerUrl();
    };
    // Type 2 has no address, which is why the expected text ends in a comma.
    EXPECT_EQ(serverOf(0) + "," + serverOf(1) + "," + serverOf(2), "p,t,");
    EXPECT_EQ(MainConfig::Parse("{}")->LoggingType, 1);
    for (const char* text : {"", "null", "[]", "<html>", R"({"LoggingType":"all"})"})
        EXPECT_FALSE(MainConfig::Parse(text)) << text;
}

TEST(Utilities, ReadNumbersAndAddressesAndShowSpans) {
    // The fallback 7 is none of the numbers that parse, so it can only mean a refusal. 2147483648
    // is one more than an int holds.
    for (const auto& [text, number] :
         {std::pair{" 12 ", 12}, {"-3", -3}, {"+4", 4}, {"1a", 7}, {"", 7}, {"+-1", 7}, {"2147483648", 7}}) {
        EXPECT_EQ(StringUtil::TryToInt(text, 7), number) << text;
    }
    for (const char* address : {"a.b-c@mail.co.uk", "иван@почта.рф"})
        EXPECT_TRUE(StringUtil::IsEmail(address)) << address;
    for (const char* address : {"a@mail.info", "mail.com", "a b@mail.com"})
        EXPECT_FALSE(StringUtil::IsEmail(address)) << address;
    // Whole days drop out, so 26 hours show as 02, and below one hour the hours are left out.
    EXPECT_EQ(TimeSpanUtil::GetString(26h + 3min + 4s), "02:03:04");
    EXPECT_EQ(TimeSpanUtil::GetString(59min + 59s), "59:59");
    EXPECT_EQ(DateDimeUtil::ConvertToUnixTimestamp(UtcTime(1.9s)), 1);
    // The fraction is cut towards zero; rounding down would give -2.
    EXPECT_EQ(DateDimeUtil::ConvertToUnixTimestamp(UtcTime(-1.9s)), -1);
}

}  // namespace
}  // namespace keeneye

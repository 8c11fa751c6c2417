/*
 * Tests the desktop services around the game: log, crash reports, reminders, keyring, the first
 * loading of libcurl, and the device's browser and language. Each test has a folder, a virtual
 * clock and a recording console of its own, so results are read from files or counted among
 * console lines. Environment variables and loaded libraries belong to the whole process instead,
 * which is why one test starts a new process and others set the variables they depend on.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/files.h"
#include "platform/desktop/keyring_credentials.h"
#include "platform/desktop/local_reporting.h"
#include "platform/scratch_folder.h"
#include "support/recording_console.h"
#include "support/virtual_clock.h"

namespace keeneye::platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

class DesktopServices : public ScratchFolder {
protected:
    // Built from folder, which the base class has already set up by the time this runs.
    const std::filesystem::path logFile = folder / "log";
    VirtualClock clock;
    RecordingConsole console;
};

TEST_F(DesktopServices, LogStaysBoundedOverManyRunsAndKeepsTheNewestLines) {
    // Each round opens the log anew, so the limit of 500 bytes must also count what earlier runs
    // left. The line break in the message has to come out as a space, or a message could pass for
    // a log line of its own.
    for (int run = 0; run < 100; ++run) LocalLog(logFile, clock, 500).Write("run", std::to_string(run) + "\nforged");

    EXPECT_LE(file_size(logFile), 500u);
    EXPECT_LE(file_size(folder / "log.old"), 500u);
    EXPECT_THAT(ReadFile(logFile).value(), testing::EndsWith("2026-03-02T12:00:00Z run: 99 forged\n"));
}

TEST_F(DesktopServices, ConsoleErrorIsReportedWithTheNewestBreadcrumbs) {
    LocalLog log{logFile, clock};
    LocalCrashReports reports{log};
    reports.SetDsn("https://key@crashes.example/1");
    // These are 101 breadcrumbs, and the newest 100 are to be kept: step 0 falls out and step 1
    // stays. The full stop keeps "step 1." from matching "step 10." or "step 100.".
    for (int step = 0; step <= 100; ++step) reports.AddBreadcrumb("step " + std::to_string(step) + ".");

    LocalConsole(log, reports).Write(Severity::Error, "it broke");

    EXPECT_THAT(ReadFile(logFile).value(),
                testing::AllOf(HasSubstr("crash report: [error] it broke"), HasSubstr("step 1."),
                               HasSubstr("step 100."), Not(HasSubstr("step 0."))));
}

TEST_F(DesktopServices, OnlyRemindersThatAreDueAndNotCancelledAreShown) {
    std::promise<std::string> shown;
    // A promise takes a value only once, so the first reminder shown decides the result. It is
    // declared before the notifications, whose callback refers to it.
    DesktopNotifications notifications{clock, [&](const Notification& due) { shown.set_value(due.title); }};
    notifications.Schedule({.title = "cancelled", .fireTime = clock.UtcNow() + 1h}, "channel");
    notifications.CancelAll();
    notifications.Schedule({.title = "tomorrow", .fireTime = clock.UtcNow() + 24h}, "channel");
    // Two hours on, the cancelled reminder would be due and tomorrow's is not, so only the one
    // scheduled next may appear.
    clock.Advance(2h);
    notifications.Schedule({.title = "now", .fireTime = clock.UtcNow()}, "channel");

    // Blocks until the callback has run, on whichever thread that happens.
    EXPECT_EQ(shown.get_future().get(), "now");
}

/// Whether the process has that library in memory.
bool HasLoaded(std::string_view library) {
    // On Linux this file lists every mapping of the process with the path of the file behind it,
    // so a loaded library shows up by name.
    std::ostringstream maps;
    maps << std::ifstream("/proc/self/maps").rdbuf();
    return maps.view().find(library) != std::string_view::npos;
}

TEST_F(DesktopServices, KeyringAndRemindersCopeWithoutTheirServicesAndAreLoadedOnlyWhenUsed) {
    EXPECT_FALSE(HasLoaded("libsecret-1.so"));
    EXPECT_FALSE(HasLoaded("libnotify.so"));
    // Points the session bus at a socket that does not exist, so neither the keyring nor the
    // notification service can be reached. It must be set before the first use of either library.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (folder / "no-bus").string()).c_str(), 1);
    ShowOnDesktop("Test", {.title = "Nobody sees this"});
    EXPECT_TRUE(HasLoaded("libnotify.so"));

    KeyringCredentials credentials{"example.test", console};
    EXPECT_EQ(credentials.Get("token"), "");
    credentials.Set("token", "hunter2");
    // With no keyring to store it, the value must still be readable from the same object.
    EXPECT_EQ(credentials.Get("token"), "hunter2");
    credentials.Delete("token");
    EXPECT_EQ(credentials.Get("token"), "");
    // The secret must not slip into the console along with any report about the missing keyring.
    EXPECT_EQ(console.Count("hunter2"), 0);
    EXPECT_TRUE(HasLoaded("libsecret-1.so"));
}

/// Says why it fails, and ends the process with 1 when it does.
void Require(bool holds, const char* what) {
    // Used in the child process of a death test, where the parent sees only the exit code and the
    // text on stderr.
    if (holds) return;
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

TEST_F(DesktopServices, LibcurlIsOpenedForTheFirstRequestPolledAndWhatWasSentBeforeWaitsForIt) {
    // What a process has in memory is its own: an earlier test may have opened libcurl in this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the threadsafe style the test binary is started again to run this test alone, so the
    // child begins without libcurl. Code 0 means that every Require held. The deadline uses the
    // real clock, because the virtual one stands still here.
    EXPECT_EXIT(
        {
            Require(!HasLoaded("libcurl.so"), "libcurl was open before the first request");
            CurlHttp http{clock};
            const auto refused = http.Send({.url = "http://127.0.0.1:1/"});
            Require(!refused->IsDone(), "the request was answered before libcurl was opened");
            Require(!HasLoaded("libcurl.so"), "libcurl was opened before the first poll");

            // A caller need not wait for traffic, so polling alone brings the answer.
            const auto deadline = std::chrono::steady_clock::now() + 10s;
            while (http.Poll() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
            Require(HasLoaded("libcurl.so"), "libcurl was not opened by polling");
            Require(refused->IsDone() && refused->Response().IsNetworkError(), "the request was not answered");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(DesktopServices, DeviceOpensOnlyWebAddresses) {
    DesktopDevice device{true, console};
    // None of these may reach the opener: "--help" would look like an option to a command, and
    // "/bin/sh" is a local path. All five, the empty one included, must be refused with a message.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", "/bin/sh", ""}) device.OpenUrl(url);
    EXPECT_EQ(console.Count("not an http or https address"), 5);
}

TEST_F(DesktopServices, DeviceLanguageFollowsTheLocale) {
    // Made before the variables change and used throughout, so Language must read the environment
    // at each call.
    const DesktopDevice device{true, console};
    // These take precedence over LANG, and an empty value counts as not set.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) setenv(variable, "", 1);
    // The territory and encoding are cut off, so "pt_BR.UTF-8" gives "pt". The C locale and an
    // empty one name no language and fall back to English.
    for (const auto [locale, language] :
         {std::pair{"pt_BR.UTF-8", "pt"}, {"C.UTF-8", "en"}, {"", "en"}, {"fr", "fr"}}) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(device.Language(), language);
    }
    // LANGUAGE is a list in order of preference, so "de" wins here although LANG is still "fr".
    setenv("LANGUAGE", "de:en", 1);
    EXPECT_EQ(device.Language(), "de");
}

}  // namespace
}  // namespace keeneye::platform

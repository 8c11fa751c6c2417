/*
 * Runs the server against a real database file and checks what is left in it after restarts,
 * damage, undone transactions and a second server on the same folder. The tests work from three
 * sides: through HTTP with `game`, through a separate connection to the file, and on its raw
 * bytes. Those that read or replace raw bytes first drop `server`, so that nothing holds the file
 * open. Changes to `options` take effect on the next server that is started with them.
 */
#include <filesystem>
#include <future>

#include "backend/server_fixture.h"
#include "backend/storage/database.h"

namespace keeneye::backend {
namespace {

using testing::HasSubstr;
using testing::Not;

class Storage : public ServerTest {
protected:
    std::string File() const { return options.data_dir + "/server.db"; }
    // Opens a connection of its own for one statement, so it sees only what has been committed,
    // and it also works beside a running server. A statement that yields no value gives "".
    std::string Sql(const char* statement) const { return Database{File()}.Run(statement).value_or(""); }
};

TEST_F(Storage, ARestartKeepsTheProfileTheSessionAndTheRunningMatch) {
    for (int games = 0; games < 5; ++games) Play(Won);
    // Five wins lead from level 1 to level 6, and this match is left running, so completing it
    // after the restart has to give level 7.
    const json before = StartMatch()["profile"];
    options.seed = 7;
    Restart();
    EXPECT_EQ(game.Profile(), before);
    EXPECT_EQ(game.Do("complete_match", Report(Won))["current_level"], 7);
}

TEST_F(Storage, MailReachesTheOutboxAndNoTokenReachesTheFile) {
    // The \n is a JSON escape here and a real line break in the stored row; the apostrophe would
    // end an SQL literal if the text were pasted into a statement.
    game.Do("send_email", R"({"subject":"Feedback","body":"It's\ngood"})");
    // While a server runs, its latest writes may stand only in server.db-wal, and ReadFile below
    // looks at the main file alone.
    server.reset();
    EXPECT_EQ(Sql("SELECT account || subject || body FROM outbox"), "1FeedbackIt's\ngood");
    EXPECT_THAT(ReadFile(File()), testing::AllOf(HasSubstr("Feedback"), Not(HasSubstr("secret-of-this-device")),
                                                 Not(HasSubstr(game.access_token))));
}

TEST_F(Storage, AFileThatCannotBeUsedIsReportedAndKept) {
    server.reset();
    const std::string sound = ReadFile(File());
    constexpr std::size_t kPage = 4096;
    // SQLite keeps the user version as four big-endian bytes from offset 60, so byte 63 is the
    // lowest one and '\2' there makes a small version 2.
    constexpr std::size_t kLastByteOfVersion = 63;
    // In turn: plain text, a file cut in half, a sound header with the second page overwritten,
    // and a sound file of another version.
    const std::string files[] = {
        "not a database at all",
        sound.substr(0, sound.size() / 2),
        std::string{sound}.replace(kPage, kPage, kPage, 'x'),
        std::string{sound}.replace(kLastByteOfVersion, 1, 1, '\2'),
    };
    for (const std::string& bytes : files) {
        // The whole folder goes, so that no log left beside an earlier file is applied to the next
        // one.
        std::filesystem::remove_all(options.data_dir);
        std::filesystem::create_directory(options.data_dir);
        WriteFile(File(), bytes);
        EXPECT_THAT(StartError(), HasSubstr(File()));
        // EXPECT_TRUE keeps a failure from printing two whole binary files.
        EXPECT_TRUE(ReadFile(File()) == bytes);
    }
}

TEST_F(Storage, AnEmptyFileIsANewDatabaseAndTheLogSaysSo) {
    server.reset();
    std::filesystem::remove_all(options.data_dir);
    std::filesystem::create_directory(options.data_dir);
    WriteFile(File(), "");
    Restart();
    EXPECT_THAT(log, testing::ElementsAre(File() + " was an empty file, so it has been made a new database with no "
                                                   "accounts."));
    EXPECT_EQ(game.SignIn()["is_new_user"], true);
    Restart();
    // The second start finds a database with content, so it adds no line to the first.
    EXPECT_EQ(log.size(), 1);
    EXPECT_EQ(game.SignIn()["is_new_user"], false);
}

TEST_F(Storage, ADamagedAccountIsReportedOnceAMinuteAndKept) {
    // This is valid JSON with most of a player's fields gone, written behind the back of the
    // running server.
    Sql(R"(UPDATE accounts SET player = '{"coins":500}')");
    EXPECT_EQ(game.SignIn()["is_new_user"], false);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Reply failure = game.Post("/api/reset_progress/", "{}");
        EXPECT_EQ(failure.http_status, 500);
        EXPECT_FALSE(json::parse(failure.body).contains("local_fault")) << "only the log knows where";
    }
    EXPECT_THAT(log, testing::ElementsAre(HasSubstr("account 1 is damaged: ")));
    // The first failure was logged and the next two only counted. Once the virtual clock has moved
    // a minute, the fourth failure is logged with "2 more".
    now += 60;
    EXPECT_EQ(game.Post("/api/reset_progress/", "{}").http_status, 500);
    EXPECT_THAT(log, testing::ElementsAre(testing::_, testing::EndsWith("And 2 more of this kind since the last such "
                                                                        "line.")));
    // A failed request must not replace the damaged record with a fresh one, or the progress could
    // no longer be rescued.
    EXPECT_EQ(Sql("SELECT player FROM accounts"), R"({"coins":500})");

    // The server that is built into the game tells its player, who can put it right.
    options.names_local_faults = true;
    Restart();
    const json named = json::parse(game.Get("/api/profile/").body);
    EXPECT_THAT(named.value("local_fault", ""), testing::AllOf(HasSubstr("account 1 is damaged"), HasSubstr(File())));
    EXPECT_EQ(Sql("SELECT player FROM accounts"), R"({"coins":500})");
}

// A transaction inside another can be undone by itself, but what it commits lasts only if the
// outer one commits too.
TEST_F(Storage, APartOfATransactionIsUndoneAloneAndTheRestIsKept) {
    server.reset();
    Database database{File()};
    {
        Database::Transaction whole{database};
        {
            Database::Transaction kept{database};
            database.Run("INSERT INTO outbox (account, subject) VALUES (1, 'kept')");
            kept.Commit();
        }
        {
            // Leaving the block without Commit undoes this insert and leaves `whole` open for the
            // next one.
            const Database::Transaction undone{database};
            database.Run("INSERT INTO outbox (account, subject) VALUES (1, 'undone')");
        }
        database.Run("INSERT INTO outbox (account, subject) VALUES (1, 'after')");
        whole.Commit();
    }
    {
        const Database::Transaction dropped{database};
        database.Run("INSERT INTO outbox (account, subject) VALUES (1, 'dropped')");
    }
    EXPECT_EQ(Sql("SELECT group_concat(subject) FROM outbox"), "kept,after");
}

/// Each server keeps the records that it used last, and reads again what another one, or anybody, wrote meanwhile.
TEST_F(Storage, ARecordWrittenBesideTheServerIsReadAgain) {
    const LocalServer other{options};
    // The token was issued by the first server, so the second has to find the session in the
    // shared file.
    const Caller beside{other.Url(), game.access_token};
    for (int i = 0; i < 3; ++i) {
        // The two take turns: 1 and 2, then 3 and 4, then 5 and 6. A server that trusted its own
        // copy would repeat a number.
        EXPECT_EQ(game.Do("ad_view")["show_ad_count"], 2 * i + 1);
        EXPECT_EQ(beside.Do("ad_view")["show_ad_count"], 2 * i + 2);
    }
    Sql(R"(UPDATE accounts SET player = json_set(player, '$.coins', 4321))");
    EXPECT_EQ(game.Profile()["resources"]["coins"], 4321);
    EXPECT_EQ(beside.Profile()["resources"]["coins"], 4321);
}

TEST_F(Storage, TwoServersStartedTogetherOnOneFolderLoseNothing) {
    constexpr int kRequests = 25;
    // The folder is new, so both servers may try to create the database, and then the same
    // account, at the same moment.
    options.data_dir = folder.path + "/shared";
    const auto run = [this] {
        const LocalServer own{options};
        Caller caller{own.Url()};
        caller.SignIn();
        for (int i = 0; i < kRequests; ++i) caller.Do("ad_view");
    };
    auto other = std::async(std::launch::async, run);
    run();
    // Waits for the other thread and rethrows what it threw; only then may `options` be used for a
    // restart.
    other.get();
    Restart();
    // Both callers signed in with the same default token, so there must be one account, holding 2
    // * 25 = 50 views.
    EXPECT_EQ(game.SignIn()["user_id"], 1);
    EXPECT_EQ(game.Profile()["show_ad_count"], 2 * kRequests);
}

}  // namespace
}  // namespace keeneye::backend

/*
 * Checks the limits on new accounts per address and on mails per player, both through a running
 * server and directly on `Limits`. The fixture's clock `now` moves only where a test adds to it,
 * so each step lands at an exact distance from the earlier ones. Refusals are looked at from three
 * sides: the answer, the rows in the database and the log, in which repeated refusals are gathered
 * into one line.
 */
#include "backend/api/limits.h"

#include "backend/api/message.h"
#include "backend/server_fixture.h"
#include "backend/storage/database.h"
#include "backend/storage/store.h"

namespace keeneye::backend {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Limited : public ServerTest {
protected:
    // The base class already has a server running under its own options, so it takes a restart for
    // these small limits to apply.
    Limited() {
        options.limits = {.new_accounts_per_hour = 3, .mails_per_day = 2, .mail_bytes = 100};
        Restart();
    }

    Reply SignUp(const std::string& idToken) const {
        return game.Post("/api/auth/firebase/", json{{"token", idToken}}.dump());
    }

    Reply Mail(const std::string& body) const {
        return game.Post("/api/send_email/", json{{"subject", "Feedback"}, {"body", body}}.dump());
    }

    // Opens the server's database file for one query. Just one value comes back, so queries over
    // several rows join them with group_concat; no value at all becomes an empty text.
    std::string Stored(const char* sql) { return Database{options.data_dir + "/server.db"}.Run(sql).value_or(""); }
};

// The status is compared first, so a body that is not JSON is parsed, and throws, only if the
// status was right.
MATCHER_P2(IsRefusal, status, reason, "") {
    return arg.http_status == status && json::parse(arg.body) == json{{"status", 1}, {"error_message", reason}};
}

TEST_F(Limited, AnAddressMakesSoManyAccountsAnHourWhileKnownOnesSignInAsEver) {
    for (const char* idToken : {"a", "b", "c"}) EXPECT_EQ(SignUp(idToken).http_status, 200) << idToken;
    // Kept to show at the end that neither the refusals nor the later account changed the first
    // four rows.
    const std::string stored = Stored("SELECT group_concat(player, '|') FROM accounts");
    const auto tooMany = IsRefusal(429, "Too many new accounts from this address; try again later");
    EXPECT_THAT(SignUp("d"), tooMany);
    EXPECT_THAT(SignUp("e"), tooMany);
    EXPECT_EQ(game.SignIn()["user_id"], 1);
    EXPECT_EQ(game.Profile()["user_id"], 1);
    // The three made here and the fixture's own; the refused "d" and "e" left no row.
    EXPECT_EQ(Stored("SELECT count(*) FROM accounts"), "4");
    EXPECT_THAT(log, ElementsAre("Refused a new account from 127.0.0.1: one address may make 3 an hour."));

    now += 61;  // Three an hour is one in 20 minutes.
    // After 61 seconds there is no room for another account yet, but there is for another log
    // line. It also counts the refusal of "e", which had been held back: that is the "1 more".
    EXPECT_THAT(SignUp("d"), tooMany);
    EXPECT_THAT(log, ElementsAre(testing::_, HasSubstr("an hour. And 1 more of this kind")));
    now += 20 * 60;
    EXPECT_EQ(SignUp("d").http_status, 200);
    // In 1261 seconds one place came free, and "d" has just taken it.
    EXPECT_THAT(SignUp("e"), tooMany);
    EXPECT_EQ(Stored("SELECT count(*) FROM accounts"), "5");
    EXPECT_EQ(Stored("SELECT group_concat(player, '|') FROM accounts WHERE id <= 4"), stored);
}

TEST_F(Limited, ARestartForgetsNoneOfWhatAnAddressHasMade) {
    for (const char* idToken : {"a", "b", "c"}) EXPECT_EQ(SignUp(idToken).http_status, 200) << idToken;
    Restart();
    const auto tooMany = IsRefusal(429, "Too many new accounts from this address; try again later");
    EXPECT_THAT(SignUp("d"), tooMany);
    now += 20 * 60;
    // Restarting again after the wait shows that 20 minutes give back one place and not all three.
    Restart();
    EXPECT_EQ(SignUp("d").http_status, 200);
    EXPECT_THAT(SignUp("e"), tooMany);
    EXPECT_EQ(Stored("SELECT count(*) FROM accounts"), "5");
}

TEST_F(Limited, APlayerSendsSoManyMailsADayOfSoManyBytes) {
    // Subject and text count together: "Feedback" has 8 bytes, so 93 more make 101, one too many,
    // and the 92 below make exactly 100.
    EXPECT_THAT(Mail(std::string(93, 'x')), IsRefusal(413, "A mail may hold at most 100 bytes"));
    game.Do("send_email", json{{"subject", "Feedback"}, {"body", std::string(92, 'x')}}.dump());
    now += kDay / 2;
    game.Do("send_email", R"({"subject":"Feedback","body":"second"})");
    const auto tooMany = IsRefusal(429, "A player may send 2 mails a day; try again tomorrow");
    EXPECT_THAT(Mail("third"), tooMany);
    EXPECT_THAT(Mail("third"), tooMany);
    EXPECT_THAT(log, ElementsAre("Refused a mail of 101 bytes from account 1: 100 bytes is the most.",
                                 "Refused a mail from account 1: one player may send 2 a day."));

    // The allowance belongs to the account: another player on the same address can still write.
    Caller other{game.url};
    other.SignIn("another-device");
    other.Do("send_email", R"({"subject":"Feedback","body":"of another"})");
    // The first mail is now a day and a second old and no longer counts. The second is only half a
    // day old, so there is room for one more and not for two.
    now += kDay / 2 + 1;
    game.Do("send_email", R"({"subject":"Feedback","body":"third"})");
    EXPECT_THAT(Mail("fourth"), tooMany);
    // Account and text length of each mail kept, in order: 92, "second", "of another" and "third".
    // Refused mails are not among them.
    EXPECT_EQ(Stored("SELECT group_concat(account || ':' || length(body), ' ') FROM outbox"), "1:92 1:6 2:10 1:5");
}

TEST(Limits, CountEachIpv4AddressAndEachIpv6Network) {
    const TemporaryFolder folder;
    Store store{folder.path, false};
    std::vector<std::string> log;
    Limits limits{{.new_accounts_per_hour = 1}, [&](const std::string& line) { log.push_back(line); }};
    // Asking also counts: an address that is let in has used up its one account. The time is 0 in
    // each call, so no place comes free in between.
    const auto refused = [&](const char* address) {
        try {
            limits.AdmitNewAccount(address, 0, store);
            return false;
        } catch (const HttpError& error) {
            return error.status == HttpStatus::TooManyRequests;
        }
    };
    for (const char* address : {"203.0.113.7", "203.0.113.8", "2001:db8:0:1::7", "::ffff:203.0.113.9"}) {
        EXPECT_FALSE(refused(address)) << address;
    }
    // "2001:db8:0:1::7" and "2001:db8:0:1:ffff::1" share their first 64 bits and so count as one
    // caller, while "2001:db8:0:2::7" below differs in the fourth group and is let in.
    for (const char* address : {"203.0.113.7", "2001:db8:0:1:ffff::1", "::ffff:203.0.113.9"}) {
        EXPECT_TRUE(refused(address)) << address;
    }
    EXPECT_FALSE(refused("2001:db8:0:2::7"));
    EXPECT_THAT(log, ElementsAre("Refused a new account from 203.0.113.7: one address may make 1 an hour."));
}

}  // namespace
}  // namespace keeneye::backend

/*
 * Talks to a running server over HTTP and compares its raw answers: configuration, packs, sign-in,
 * profile, content and the refusals of bad requests. The tests share one fixture, whose `game` is
 * a caller with an account and whose `options` describe the server. A test that changes an option
 * then starts a server with it, through Restart() where it should run and through StartError()
 * where the reason for failing is wanted. Many comparisons take a whole JSON value, so a field
 * added to such an answer fails the test until it is added here too.
 */
#include <httplib.h>

#include "backend/server_fixture.h"

namespace keeneye::backend {
namespace {

using testing::HasSubstr;
using Http = ServerTest;

TEST_F(Http, ConfigurationLeadsToThePacksAtTheAddressItWasReachedAt) {
    Caller stranger{"http://localhost" + game.url.substr(game.url.rfind(':'))};
    json config =
        json::parse(stranger.Get("/Configs/Production/CorvaneVudeVorEravazezarAndroid/1.0.0/main_config.json").body);
    EXPECT_EQ(config["AndroidProductionServerURL"], stranger.url);
    EXPECT_EQ(config["AndroidProductionBundleURL"], stranger.url + "/packs/");
    EXPECT_EQ(config["LoggingType"], 49);
    EXPECT_EQ(config["BundlesDownloadingOrder"]["BundlesForDownloadMain"],
              R"([{"GroupName":"main","EnabledInBuild":true,"Bundles":["rooms","sounds"]}])"_json);

    // The length is given because the bytes hold a zero; without it the string would end after
    // "PK" and the test would miss a pack cut short there.
    const std::string bytes{"PK\0\xff", 4};
    // The file lies directly in packs/, while the request names a folder with the version in it,
    // so the server has to map one to the other.
    WriteFile(options.content_dir + "/packs/android", bytes);
    EXPECT_EQ(stranger.Get("/packs/android-1.0.0/android").body, bytes);
    EXPECT_EQ(stranger.Get("/api/version/").body, R"({"status":0,"client_version":"1.0.0","country_code":""})");
}

TEST_F(Http, ThePublicAddressIsTheOneThatTheConfigurationNames) {
    const char* kConfig = "/Configs/Production/CorvaneVudeVorEravazezarAndroid/1.0.0/main_config.json";
    // Pairs of a configured address and the one handed out. A slash at the end is dropped, also
    // after a path, and the scheme is put in lower case. The host's capitals, its final dot, the
    // port and percent escapes stay as written.
    const std::pair<const char*, std::string> named[] = {
        {"https://keeneye.example.org", "https://keeneye.example.org"},
        {"https://keeneye.example.org/", "https://keeneye.example.org"},
        {"http://[2001:db8::7]:8443/keen%20eye/", "http://[2001:db8::7]:8443/keen%20eye"},
        {"HTTPS://Keen-Eye.example.org./Path", "https://Keen-Eye.example.org./Path"},
        {"Http://127.0.0.1:8080", "http://127.0.0.1:8080"},
    };
    for (const auto& [url, expected] : named) {
        options.public_url = url;
        Restart();
        const json config = json::parse(game.Get(kConfig).body);
        EXPECT_EQ(config["AndroidProductionServerURL"], expected);
        EXPECT_EQ(config["AndroidTestServerURL"], expected);
        EXPECT_EQ(config["AndroidProductionBundleURL"], expected + "/packs/");
    }
    // Each address breaks one rule of its own. Ports 0 and 65536 lie just outside the range of 1
    // to 65535, "%4" is half an escape, and a host label of 64 letters is one longer than DNS
    // allows. User names, queries and fragments are refused as well, since paths are appended to
    // this address.
    for (const std::string& url : std::initializer_list<std::string>{"keeneye.example.org",
                                                                     "ftp://keeneye.example.org",
                                                                     "https://",
                                                                     "https://:8443",
                                                                     "https://keeneye.example.org:0",
                                                                     "https://keeneye.example.org:65536",
                                                                     "https://keeneye.example.org:84x",
                                                                     "https://user@keeneye.example.org",
                                                                     "https://keeneye.example.org/?q",
                                                                     "https://keeneye.example.org/#top",
                                                                     "https://keeneye example.org",
                                                                     "https://[2001:db8::zz]",
                                                                     "https://host/%4",
                                                                     "https://host/a b",
                                                                     "http://a..b",
                                                                     "http://-host-",
                                                                     "http://host-.org",
                                                                     "http://.host",
                                                                     "http://host..",
                                                                     "http://.",
                                                                     "HTTPX://host",
                                                                     "http://" + std::string(64, 'a') + ".org"}) {
        options.public_url = url;
        EXPECT_THAT(StartError(), HasSubstr("is not an http or https address")) << url;
    }
}

TEST_F(Http, ABodyThatIsNotUtf8IsToldSo) {
    // In order: a byte that UTF-8 never uses, a slash encoded in two bytes instead of one, a
    // three-byte character without its last byte, the surrogate U+D800, U+110000 just past the
    // last code point, and a continuation byte with nothing before it.
    const std::string notUtf8[] = {"\xff", "\xc0\xaf", "\xe2\x82", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\x80"};
    for (const std::string& bytes : notUtf8) {
        // Around the bytes the JSON is well formed, so the encoding is the only thing to object
        // to.
        const Reply reply = game.Post("/api/profile_update/", R"({"nickname":")" + bytes + R"("})");
        EXPECT_EQ(reply.http_status, 400);
        EXPECT_EQ(json::parse(reply.body)["error_message"], "The body is not valid UTF-8") << reply.body;
    }
    // The counterpart: characters of two, three and four bytes pass and come back unchanged.
    EXPECT_EQ(game.Do("profile_update", R"({"nickname":"Zoë ツ 🌸"})")["nickname"], "Zoë ツ 🌸");
}

TEST_F(Http, AnIdTokenAlwaysLeadsToItsOwnAccount) {
    // Collecting the gold makes this account differ from a new one, so a mix-up of accounts would
    // show in the profiles below.
    game.Do("get_tree_gold");
    Caller same{game.url};
    Caller other{game.url};
    json again = same.SignIn();
    // The access token cannot be predicted here, so it is taken out before the rest is compared as
    // a whole.
    again.erase("access_token");
    EXPECT_EQ(again, R"({"status":0,"content_version":1,"user_id":1,"is_new_user":false})"_json);
    EXPECT_EQ(other.SignIn("another-device")["is_new_user"], true);
    EXPECT_EQ(same.Profile(), game.Profile());
    // The gold is still on this tree: what the first account collected did not touch the second.
    EXPECT_EQ(other.Profile()["gold_on_tree"], 3);
    EXPECT_TRUE(game.Refused("auth/firebase", R"({"token":""})"));
}

TEST_F(Http, ANewPlayersProfile) {
    // The levels are left out, and everything else has to match exactly, missing and additional
    // fields included.
    json profile = game.Profile();
    profile.erase("p_levels");
    // The numbers hang together through the clock: a `server_time` of 1728043200 is 20000 whole
    // days and 43200 seconds, which is noon UTC, so 43200 seconds are left until midnight, as
    // `remain_seconds` says.
    EXPECT_EQ(profile, R"({
        "user_id":1,"icon":"icon_element_1","nickname":"","resources":{"stars":0,"coins":60,"medals":0},
        "is_test_user":false,"time_modifier":0,"last_daily_bonus":1,"current_level":1,"win_count":0,
        "winstreak_count":0,"rewarded_ads_count":5,"box_coins":0,"games_to_unlock_leagues":5,
        "active_promo":[{"id":"everyday","duration":43200},{"id":"sale","duration":43200},
                        {"id":"bundle_16","duration":43200}],
        "allow_show_rate_us":true,"games_to_show_rate_us":10,"promo_duration":43200,"gold_on_tree":3,
        "latest_matches":[],"league":{},"last_match_time":0,
        "p_vanity_items":[{"id":1,"current_grade_index":0,"max_open_grade":0},
                          {"id":2,"current_grade_index":0,"max_open_grade":0},
                          {"id":3,"current_grade_index":0,"max_open_grade":0},
                          {"id":14,"current_grade_index":0,"max_open_grade":0},
                          {"id":15,"current_grade_index":0,"max_open_grade":0}],
        "quests":{"current_day":1,"finished":false,"remain_seconds":43200,
                  "goals":[{"id":10,"progress":0.0},{"id":50,"progress":0.0},{"id":40,"progress":0.0}]},
        "tutor_steps":[],"comics_cache":[],"server_time":1728043200,"has_free_timer_reset":true,"p_rewards":[],
        "rooms":[1],"current_room":1,"girls":[{"id":1,"progress":0,"presents":[]}],"show_ad_count":0})"_json);
}

TEST_F(Http, ContentAndTextsAreInTheGamesShape) {
    json content = json::parse(game.Get("/api/content/").body)["content"];
    EXPECT_EQ(content["pictures"][1],
              R"({"id":"scene0_1","difficulty":1,"differences":[0,0,1,1,2],"priority":0})"_json);
    EXPECT_EQ(content["quests"][0], R"({"day":1,"reward":40})"_json);
    EXPECT_EQ(content["league"][0], R"({"id":1,"title":"league_name_1","order":1,"stars_bonus":[2,1,1]})"_json);
    EXPECT_EQ(content["comics"], R"({"level_to_comics_matches":{"1":1,"2":6,"3":14}})"_json);
    EXPECT_EQ(content["balance"]["ad_places"], R"([3])"_json);
    // Of these lists only the length is fixed, which is enough to notice entries lost on the way.
    // Adding an entry to the content means changing its number here.
    for (const auto& [list, size] : std::map<std::string, std::size_t>{{"vanity_items", 15},
                                                                       {"quests", 30},
                                                                       {"quest_goals", 23},
                                                                       {"shop_packs", 13},
                                                                       {"promo", 5},
                                                                       {"rooms", 9},
                                                                       {"girls", 18}}) {
        EXPECT_EQ(content[list].size(), size) << list;
    }
    // The texts come as tab-separated lines under a header row and not as JSON, hence the
    // comparison of the plain body.
    EXPECT_EQ(game.Get("/api/localization/").body, "KEY\tEN\nok_label\tOK\n");
}

TEST_F(Http, WithoutAValidTokenTheApiAnswers401) {
    // No token, an unknown one, and the secret that a device signs in with. The last shows that
    // the sign-in secret does not work as an access token.
    for (const char* token : {"", "0123abcd", "secret-of-this-device"}) {
        const Caller stranger{game.url, token};
        // Reading and writing paths are asked with their own methods, because a wrong method has
        // an error of its own, 405, as the next test shows.
        for (const char* path : {"/api/content/", "/api/profile/", "/api/localization/"}) {
            EXPECT_EQ(stranger.Get(path).http_status, 401) << path;
        }
        for (const char* path : {"/api/get_tree_gold/", "/api/send_event/", "/api/reset_progress/"}) {
            EXPECT_EQ(stranger.Post(path, "{}").http_status, 401) << path;
        }
    }
}

TEST_F(Http, BadRequestsGetA4xxAndChangeNothing) {
    // With a match under way there is something that a bad report could spoil.
    StartMatch();
    // The comparison at the end covers `server_time` too, so nothing in between may move the
    // clock.
    const json before = game.Profile();
    // The 60,000 brackets stay within the size limit and are refused for their content with 400,
    // while 100,002 bytes are too many and get 413. The comics number 4294967297 is 2^32 + 1,
    // which would pass for comics 1 if it were cut down to 32 bits.
    const struct {
        const char* path;
        std::string body;
        int status;
    } posts[] = {
        {"/api/get_tree_gold/", "", 400},
        {"/api/get_tree_gold/", "{", 400},
        {"/api/get_tree_gold/", "[]", 400},
        {"/api/get_tree_gold/", std::string(30'000, '[') + std::string(30'000, ']'), 400},
        {"/api/get_tree_gold/", "{}" + std::string(100'000, ' '), 413},
        {"/api/profile_update/", "{\"nickname\":\"\xff\"}", 400},
        {"/api/profile_update/", R"({"nickname":7})", 400},
        {"/api/watch_comics/", R"({})", 400},
        {"/api/watch_comics/", R"({"comics_id":"1"})", 400},
        {"/api/watch_comics/", R"({"comics_id":1.5})", 400},
        {"/api/watch_comics/", R"({"comics_id":4294967297})", 400},
        {"/api/take_video_reward/", R"({"reward_type":"coins"})", 400},
        {"/api/finish_picture/", R"({"match_id":"m","picture_id":"p","differences_id":[true]})", 400},
        {"/api/complete_match/", Report(static_cast<Result>(3)), 400},
        {"/api/send_event/", R"({"type":"ad_finish","ep":3})", 400},
        {"/api/auth/firebase/", R"({"token":null})", 400},
        {"/api/profile/", "{}", 405},
        {"/api/nothing/", "{}", 404},
    };
    for (const auto& [path, body, status] : posts) {
        // Only the start of the body goes into the message, as some bodies are tens of thousands
        // of bytes long.
        EXPECT_EQ(game.Post(path, body).http_status, status) << path << ' ' << body.substr(0, 60);
    }
    // Leaving the packs folder is tried with plain dots, with "%2e%2e%2f", which decodes to "../",
    // and with the path of the database itself. The path of 8000 letters is merely unknown: its
    // length alone is no error.
    const std::pair<std::string, int> gets[] = {
        {"/packs/android-1.0.0/../server/balance.json", 400},
        {"/packs/android-1.0.0/%2e%2e%2fserver/balance.json", 400},
        {"/packs/android-1.0.0/" + options.data_dir + "/server.db", 404},
        {"/packs/android-1.0.0/", 404},
        {"/api/get_tree_gold/", 405},
        {"/" + std::string(8000, 'a'), 404},
    };
    for (const auto& [path, status] : gets) EXPECT_EQ(game.Get(path).http_status, status) << path.substr(0, 60);
    EXPECT_EQ(game.Profile(), before);
}

TEST_F(Http, ACompressedBodyCannotOutgrowTheLimit) {
    httplib::Client client{game.url};
    client.set_compress(true);
    // Repeated spaces shrink to a tiny fraction of their million bytes, so the size on the wire
    // says little about what has to be held once unpacked.
    const auto result = client.Post("/api/auth/firebase/", std::string(1'000'000, ' '), "application/json");
    // Without an answer there is no response to look into, so the test has to stop here rather
    // than read the status.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 413);
}

TEST_F(Http, AServerThatCannotStartSaysWhy) {
    // Each patch spoils one rule: a text in place of a number, an empty list, quests whose goals
    // are gone, and a championship with too few rounds.
    const std::pair<const char*, const char*> patches[] = {
        {R"({"balance":{"open_hint_cost":"ten"}})", "server/balance.json"},
        {R"({"pictures":[]})", "there are no pictures"},
        {R"({"quests":{"quest_goals":[]}})", "unknown goal"},
        {R"({"levels":{"cycle":[{"type":2,"rounds":[[0]]}]}})", "a championship (2) three"},
    };
    for (const auto& [patch, reason] : patches) {
        options.rules_patch = patch;
        EXPECT_THAT(StartError(), HasSubstr(reason));
    }
    // The last patch has to go first, or its error would be reported instead of the one about the
    // port.
    options.rules_patch.clear();
    // This is the port that the fixture's own server is listening on, so a second one cannot have
    // it.
    options.port = std::stoi(game.url.substr(game.url.rfind(':') + 1));
    EXPECT_THAT(StartError(), HasSubstr("Cannot listen"));
    // The port is still the taken one. That the missing file is reported instead shows that the
    // content is read before the server tries to listen.
    options.content_dir = folder.path;
    EXPECT_THAT(StartError(), HasSubstr("balance.json is missing"));
}

}  // namespace
}  // namespace keeneye::backend

// The local server without its sockets: a run of requests on a signed-in account.

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>

#include <unistd.h>

#include "backend/api/service.h"
#include "engine/core/json.h"
#include "fuzz/targets/harness.h"
#include "fuzz/targets/target.h"
#include "game/frame/utilities.h"
#include "game/server/responses.h"
#include "support/scene_driver.h"
#include "version.h"

namespace keeneye::fuzz {
namespace {

using backend::HttpStatus;
using backend::Method;

// Plays each input as a conversation with a backend::Service in the same process. Run opens a
// fresh server when one is due, sets the clock back to the start, signs in a new account and then
// goes through the lines, which move the clock, edit the player or become requests. Send checks
// each JSON answer for things that must hold whatever was asked. The steps share the clock, the
// access token and the last picture dealt, so the order of the lines matters.
constexpr std::int64_t kStartTime = 1'800'000'000;
/// Every run has an account of its own, so the database is begun anew after this many.
constexpr int kRunsPerDatabase = 500;
/// Stands for a picture of the current level, which is dealt by chance.
constexpr std::string_view kPicture = "$picture";

// The line break belongs to the text, so that these pieces can be joined into longer seeds. The
// results below use the same match id, "m", and therefore follow a start.
constexpr const char* kStart = R"(/api/start_match/ {"match_id":"m","is_special":false})"
                               "\n";
constexpr const char* kWin =
    R"(/api/complete_match/ {"match_id":"m","result":1,"is_win":true,"is_special":false,"medals_count":90,)"
    R"("stars_count":2,"girl_id":1})"
    "\n";
constexpr const char* kLoss =
    R"(/api/complete_match/ {"match_id":"m","result":0,"is_win":false,"is_special":false,"medals_count":9,)"
    R"("stars_count":0,"girl_id":1})"
    "\n";

/// An input has a `Line` for each request: its path and, for a POST, its body. "wait 60" moves the clock, also
/// backwards, and "veteran 9" gives the account that many games, with the coins and stars to spend.
class RequestsTarget final : public Target {
public:
    // The server must go here and not with the members: _now, which its clock reads, is declared
    // after _server and would be destroyed before it. This also removes the folder.
    ~RequestsTarget() override { CloseServer(); }

    std::vector<std::string> Seeds() override {
        // Made into strings first, since + cannot join two plain character pointers.
        const std::string start = kStart, version = kVersion;
        // Each seed begins on a new account, so it has to bring along all it relies on, such as
        // the "veteran" line that pays for the upgrades.
        return {
            "/api/version/\n/api/content/\n/api/localization/\n/api/profile/\n/packs/android-" + version +
                "/effects\n/Configs/Production/CorvaneVudeVorEravazezarAndroid/" + version + "/main_config.json",
            R"(/api/auth/firebase/ {"token":"other","device":"PC","nickname":null}
/api/send_event/ {"type":"found","ep":{"id":1}}
/api/send_email/ {"subject":"Hello","body":"Thanks"}
/api/profile_update/ {"icon":"icon_element_2","nickname":"Ann"})",
            start + R"(/api/start_round/ {"match_id":"m","round_id":1}
/api/open_hint/ {"match_id":"m","picture_id":"$picture","difference_id":1}
/api/pay_miss_penalty/ {"match_id":"m"}
/api/finish_picture/ {"match_id":"m","picture_id":"$picture","differences_id":[1,1,1,1,1],"hints":1}
/api/finish_round/ {"match_id":"m","place":1}
)" + kWin,
            "veteran 3\n" + start + kLoss + "/api/reset_lose_timer/ {}\n" + start + kLoss + "wait 600\n" + start,
            "veteran 30\n" + start + kWin + R"(wait 700000
/api/show_change_league_popup/ {}
/api/take_reward/ {"reward_id":1}
/api/get_box_coin/ {})",
            R"(veteran 30
/api/upgrade_vanity_item/ {"id":1}
/api/select_vanity_item/ {"id":1,"grade_index":0}
/api/get_tree_gold/ {}
/api/girl/present/ {"girl_id":1,"present_id":1}
/api/girl/ {"girl_id":2}
/api/room/ {"room_id":2})",
            R"(/api/update_quest_goal/ {"goal_id":1,"goal_progress":1000}
/api/update_quest_goal/ {"goal_id":2,"goal_progress":1000}
/api/update_quest_goal/ {"goal_id":3,"goal_progress":1000}
/api/take_quest_reward/ {"quest_id":1}
/api/inc_server_time/ {"seconds":86400})",
            R"(/api/take_video_reward/ {"reward_type":1}
/api/ad_view/ {}
/api/complete_tutorial/ {"tutorial_step_id":100}
/api/watch_comics/ {"comics_id":1}
/api/change_show_rate_us/ {"disabled":false}
/api/reset_progress/ {})",
        };
    }

    std::vector<std::string> Words() const override {
        // The zero byte is built by count, because the literal "\0" would turn into an empty
        // string.
        return {"..",
                "/",
                "%",
                "'",
                "\"",
                "\\",
                std::string(1, '\0'),
                "\xFF",
                "m",
                std::string(kPicture),
                "icon_element_0"};
    }

    bool Run(std::string_view input) override {
        // The count is compared before it goes up, so runs 1, 501 and 1001 open a new database.
        // The token below uses the raised count, "run 1" first, and it is not reset with the
        // database, so no two runs sign in with the same token.
        if (_runs++ % kRunsPerDatabase == 0) OpenServer();
        // Set back before the sign-in, so that the waits of an earlier input do not reach the new
        // account.
        _now = kStartTime;
        const std::string signIn = json::Write({{"token", "run " + std::to_string(_runs)}});
        const backend::Response session =
            _server->Handle({Method::Post, "/api/auth/firebase/", "localhost", {}, signIn});
        _authorization = "Bearer " + json::As<ConnectResponse>(json::Parse(session.body)).access_token;

        bool wellFormed = true;
        for (const auto& [name, body] : ReadLines(input)) {
            if (name == "wait") {
                constexpr int kLongestWait = 400 * 24 * 60 * 60;
                _now += std::clamp(StringUtil::TryToInt(body), -kLongestWait, kLongestWait);
                // One wait covers at most 400 days, or 34,560,000 seconds, either way. Going back
                // is also limited in total: after two waits of -400 days the clock stands 400 days
                // before the start, not 800.
                _now = std::max(_now, kStartTime - kLongestWait);
            } else if (name == "veteran") {
                MakeVeteran(std::clamp(StringUtil::TryToInt(body), 0, 1000));
            } else if (!name.empty()) {
                // With &= the request is sent even when an earlier one was refused. A single
                // refusal makes the whole input count as not accepted.
                wellFormed &= Send(name, body);
            }
        }
        return wellFormed;
    }

private:
    bool Send(const std::string& path, std::string body) {
        // Only the first placeholder in a body is filled in, with the picture from the latest
        // answer that carried a profile.
        if (const std::size_t at = body.find(kPicture); at != body.npos) body.replace(at, kPicture.size(), _picture);
        // The body decides the method, so a POST without data still needs {}: "/api/ad_view/ {}"
        // is a POST, "/api/profile/" a GET.
        const backend::Response response =
            _server->Handle({body.empty() ? Method::Get : Method::Post, path, "localhost", _authorization, body});
        // Files and other answers that are not JSON pass unread, whatever their status.
        if (!response.content_type.starts_with("application/json")) return true;

        // Whatever was asked, the game must be able to read the answer.
        const auto answer = json::As<StartMatchResponse>(json::Parse(response.body));
        // This holds in one direction only: an error status must not come with a success in the
        // body, while an Ok may well carry a failure.
        Require(response.status == HttpStatus::Ok || !answer.IsSuccess(), "An error is reported as a success");
        if (const auto& profile = answer.profile) {
            const auto& owned = profile->resources;
            Require(owned.coins >= 0 && owned.medals >= 0 && owned.stars >= 0, "The player is in debt");
            // Has to come before the next line, which reads the first entry without looking
            // whether there is one.
            Require(!profile->p_levels.entries.empty(), "There is no level to play");
            // The at calls throw when the level has no round or the round no picture, and that too
            // is a finding.
            _picture = profile->p_levels.entries.begin()->second.rounds.at(0).at(0);
        }
        return response.status == HttpStatus::Ok;
    }

    void MakeVeteran(int games) {
        _server->EditPlayer([games](backend::Player& player) {
            constexpr int kPerGame = 100;
            // The values are set, not added, so a second "veteran" line replaces the first. With
            // 30 games the player is at level 31 and has 3000 each of coins, stars and box coins.
            player.level = games + 1;
            player.games_played = games;
            player.coins = player.stars = player.box_coins = games * kPerGame;
        });
    }

    void OpenServer() {
        CloseServer();
        // Every run signs up anew from the same address and at the same time. Besides the limits that an input
        // reaches, the server logs only what it did not expect.
        _server.emplace(
            backend::ServerOptions{.content_dir = ContentFolder(),
                                   .data_dir = _folder,
                                   .limits = {.new_accounts_per_hour = std::numeric_limits<int>::max()},
                                   .now = [this] { return _now; },
                                   .log = [](const std::string& line) { Require(line.starts_with("Refused "), line); },
                                   .sync_to_disk = false,
                                   .on_new_player = [](auto& player) { player.is_test_user = true; }});
    }

    void CloseServer() {
        // The server goes before its files do. On the first call there is neither, and both steps
        // do nothing.
        _server.reset();
        std::filesystem::remove_all(_folder);
    }

    // The process id keeps fuzzers that run side by side from deleting each other's records.
    const std::string _folder = testing::TempDir() + "keeneye-fuzz-" + std::to_string(getpid());
    std::optional<backend::Service> _server;
    int _runs = 0;
    // The server asks for this through a lambda that holds the target's address, so a wait takes
    // effect without a restart.
    std::int64_t _now = kStartTime;
    std::string _authorization, _picture;
};

}  // namespace

std::unique_ptr<Target> MakeRequestsTarget() {
    return std::make_unique<RequestsTarget>();
}

}  // namespace keeneye::fuzz

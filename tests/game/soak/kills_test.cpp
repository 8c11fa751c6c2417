#include <filesystem>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "game/soak/knob.h"
#include "game/soak/victim.h"
#include "support/temporary_folder.h"

namespace keeneye {
namespace {

using Profile = nlohmann::json;
using Stopwatch = std::chrono::steady_clock;

/// Only a game that hangs takes this long, however busy the machine is.
constexpr Seconds kPatience = 240s;

/// What changes only at the game's request, or at the turn of the day.
constexpr const char* kKept[] = {"/nickname",       "/icon",         "/resources", "/current_level", "/win_count",
                                 "/box_coins",      "/gold_on_tree", "/p_rewards", "/p_levels",      "/quests/goals",
                                 "/tutor_steps",    "/comics_cache", "/rooms",     "/girls",         "/p_vanity_items",
                                 "/latest_matches", "/show_ad_count"};
/// The numbers and lists that no request makes smaller.
constexpr const char* kGrowing[] = {"current_level", "win_count", "tutor_steps", "comics_cache", "rooms", "girls"};

std::size_t Amount(const Profile& field) {
    return field.is_array() ? field.size() : field.get<std::size_t>();
}

/// Keeps one data folder through many deaths, and remembers what the server has acknowledged in it.
class Kills : public testing::Test {
protected:
    /// The game as players start it, anywhere between its first instruction and its main screen.
    void KillDuringStartUp() {
        Victim game{"keeneye", {"--data-dir", _folder.path}};
        ListenFor(game, _startUpTime * random.Value());
        EXPECT_TRUE(game.Kill()) << "The game did not start";
        _unanswered += 1;  // It may have got as far as claiming a reward.
    }

    void KillDuringPlay() {
        const std::unique_ptr<Victim> game = Resume();
        for (int reports = random.Range(1, 25); reports > 0; --reports) ListenUntil(*game, "posted");
        const bool whileSaving = random.Value() < 0.5f;
        if (whileSaving) ListenUntil(*game, "post");
        ListenFor(*game, (whileSaving ? 10ms : 300ms) * random.Value());
        EXPECT_TRUE(game->Kill()) << "The game ended by itself";
        while (const auto lastWords = game->ReadLine(kPatience)) Hear(*lastWords);
    }

    /// Starts the game, and checks that it loads and finds the account as it was left.
    std::unique_ptr<Victim> Resume() {
        const Profile before = _acknowledged;
        const bool wasSettled = std::exchange(_unanswered, 0) == 0;
        const auto startedAt = Stopwatch::now();
        auto game = std::make_unique<Victim>("autoplay", std::vector{_folder.path, std::to_string(random.Next())});
        ListenUntil(*game, "got");
        if (!before.is_null()) ExpectNothingLost(before, _acknowledged, wasSettled);
        ListenUntil(*game, "loaded");
        _startUpTime = Stopwatch::now() - startedAt;
        return game;
    }

    void StartOver() {
        std::filesystem::remove_all(_folder.path);
        _acknowledged = nullptr;
    }

    RandomStream random{static_cast<std::uint64_t>(Knob("KEENEYE_SOAK_SEED", 1))};
    int answers = 0, exactChecks = 0;

private:
    /// A report that was on its way may or may not have been stored, so then only what never goes back is compared.
    void ExpectNothingLost(const Profile& before, const Profile& after, bool wasSettled) {
        EXPECT_EQ(after.at("user_id"), before.at("user_id"));
        for (const char* field : kGrowing) EXPECT_GE(Amount(after.at(field)), Amount(before.at(field))) << field;

        const auto day = [](const Profile& profile) {
            return 1s * profile.at("server_time").get<std::int64_t>() / 24h;
        };
        if (!wasSettled || day(before) != day(after)) return;
        ++exactChecks;
        for (const char* field : kKept) {
            EXPECT_EQ(after.at(Profile::json_pointer(field)), before.at(Profile::json_pointer(field))) << field;
        }
    }

    /// Answers the line's first word.
    std::string Hear(const std::string& line) {
        const std::string word = line.substr(0, line.find(' '));
        _unanswered += (word == "post") - (word == "posted");
        if (word != "posted" && word != "got") return word;
        const Profile answer = Profile::parse(line.substr(word.size()));
        if (answer.contains("profile")) _acknowledged = answer["profile"];
        ++answers;
        return word;
    }

    void ListenUntil(Victim& game, const std::string& word) {
        const auto deadline = Stopwatch::now() + kPatience;
        while (const auto line = game.ReadLine(deadline - Stopwatch::now())) {
            if (Hear(*line) == word) return;
            if (Stopwatch::now() > deadline) break;
        }
        throw std::runtime_error("The game never said \"" + word + "\"");
    }

    void ListenFor(Victim& game, Seconds span) {
        const auto end = Stopwatch::now() + span;
        while (Stopwatch::now() < end) {
            const auto line = game.ReadLine(end - Stopwatch::now());
            if (!line) return;
            Hear(*line);
        }
    }

    const TemporaryFolder _folder;
    Profile _acknowledged;
    int _unanswered = 0;
    Seconds _startUpTime = 1s;
};

TEST_F(Kills, LoseNothingAcknowledged) {
    constexpr int kKillsInAFolder = 12;  // The very first start has the most to write.
    const int kills = Knob("KEENEYE_SOAK_KILLS", 3);
    for (int kill = 1; kill <= kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        kill % 3 == 1 ? KillDuringStartUp() : KillDuringPlay();
        if (kill % kKillsInAFolder == 0 || kill == kills) {
            Resume();
            StartOver();
        }
    }
    fmt::print("{} kills, {} answers; {} times the whole profile could be compared\n", kills, answers, exactChecks);
}

}  // namespace
}  // namespace keeneye

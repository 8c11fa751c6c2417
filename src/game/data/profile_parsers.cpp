/*
 * Applies a server profile to the content through a pass of small parsers, each taking its own
 * section. Levels, leagues, rewards, rooms and girls are replaced whole, while scalars are
 * overwritten one by one; an optional section or field that was not sent leaves the stored one
 * alone. Vanity items, quests, goals, promos and shop packs belong to the content, so the player's
 * state is written onto those records, which must be loaded before a profile is parsed. Unknown
 * vanity, goal and promo ids are skipped, but an unknown picture id throws.
 */
#include <stdexcept>

#include "engine/core/unicode.h"
#include "game/data/parsers.h"
#include "game/data/server_profile.h"
#include "game/frame/asset_bundle_manager.h"
#include "game/frame/entry.h"
#include "game/tutorial/tutorial_manager.h"

namespace keeneye {
namespace {

// An absent value keeps the last one known, so a partial profile cannot zero a field. A sent zero
// or empty list still counts as a value and overwrites.
template <class Field, class T>
void SetIfSent(Field& field, const std::optional<T>& sent) {
    if (sent) field = static_cast<Field>(*sent);
}

/// The scalar fields, the server's clock and the active promos.
class MainProfileParser final : public ProfileDataParser {
public:
    using ProfileDataParser::ProfileDataParser;

    void Parse(const ServerProfile& sent) override {
        ProfileData& profile = Data.Profile;
        // Empty while the player has chosen none: each view names such a player its own way.
        profile.Nickname = unicode::WithoutDirectionControls(sent.nickname);
        // An empty icon keeps the earlier one; a name without "element" in it is replaced by
        // icon_element_1.
        if (!sent.icon.empty()) {
            profile.Icon = sent.icon.find("element") != std::string::npos ? sent.icon : "icon_element_1";
        }
        profile.AllowWhowRateUs = sent.allow_show_rate_us;

        SetIfSent(profile.UserId, sent.user_id);
        SetIfSent(profile.Coins, sent.resources.coins);
        SetIfSent(profile.Medals, sent.resources.medals);
        SetIfSent(profile.Stars, sent.resources.stars);
        // Two keys feed one count, and the second is applied later: with 3 in the first and 5 in
        // the second the count ends at 5. Either alone is enough.
        SetIfSent(profile.RewardedAdsCount, sent.reward_ads_count);
        SetIfSent(profile.RewardedAdsCount, sent.rewarded_ads_count);
        SetIfSent(profile.BoxCoins, sent.box_coins);
        SetIfSent(profile.LastMatchTime, sent.last_match_time);
        SetIfSent(profile.GamesToUnlockLeagues, sent.games_to_unlock_leagues);
        SetIfSent(profile.PromoDuration, sent.promo_duration);
        SetIfSent(profile.GoldOnTree, sent.gold_on_tree);
        SetIfSent(profile.CurrentLevelID, sent.current_level);
        SetIfSent(profile.WinCount, sent.win_count);
        SetIfSent(profile.WinstreakCount, sent.winstreak_count);
        SetIfSent(profile.IsTestUser, sent.is_test_user);
        SetIfSent(profile.TimeModifier, sent.time_modifier);
        SetIfSent(profile.LastDailyBonus, sent.last_daily_bonus);
        SetIfSent(profile.GamesToShowRateUs, sent.games_to_show_rate_us);
        SetIfSent(profile.LatestMatches, sent.latest_matches);
        SetIfSent(profile.HasFreeTimerReset, sent.has_free_timer_reset);
        SetIfSent(profile.ShowAdCount, sent.show_ad_count);
        SetIfSent(profile.ComicsCache, sent.comics_cache);
        ReadMatch(sent.current_match);

        // A reading that was seen before is stale, and would set the clock back.
        if (sent.server_time && *sent.server_time != _lastServerTime) {
            _lastServerTime = *sent.server_time;
            // With the server at 1000 and the device at 990 the deviation is 10. The same reading
            // applied five device seconds later would give 5, and UtcNow would fall back by five
            // seconds.
            profile.ServerTimeDeviation = _lastServerTime - Time::Utc().time_since_epoch().count();
        }
        // An empty list reads as not sent: the promos and pack availability of the last profile
        // stay.
        if (!sent.active_promo.empty()) ActivatePromos(sent.active_promo);
    }

private:
    /// A profile without one is of a server that runs no match.
    void ReadMatch(const std::optional<ServerProfileMatch>& sent) {
        MatchPayments& match = Data.Profile.CurrentMatch;
        // Cleared first, so the payments of a finished match cannot carry over when no match is
        // sent.
        match = {};
        if (!sent) return;
        match.MatchId = sent->match_id;
        // As the levels name their pictures.
        for (const auto& hint : sent->hints)
            match.Hints.emplace_back(unicode::ToLower(hint.picture_id), hint.difference_id);
        match.Fines = sent->fines;
    }

    // Every pack is first withdrawn, then offered again if at least one active promo has a
    // position naming it, so a pack in no active promo ends unavailable.
    void ActivatePromos(const std::vector<ServerPromoData>& active) {
        Data.Profile.CurrentPromos.clear();
        for (ShopPackInfo& pack : Data.ShopPacks) pack.Available = false;
        for (const ServerPromoData& sent : active) {
            // The projection reaches through the shared pointer to compare the promo's Id, and the
            // result points at the PromoPtr inside the content's list.
            const PromoPtr* found = FindBy(Data.Promos, &PromoInfo::Id, sent.id);
            if (!found) continue;
            PromoInfo& promo = **found;
            promo.Duration = sent.duration;
            for (ShopPackInfo& pack : Data.ShopPacks) {
                if (FindBy(promo.promo_positions, &PromoPosition::Pack, pack.Id)) pack.Available = true;
            }
            Data.Profile.CurrentPromos.push_back(*found);
        }
    }

    // Kept between passes by the parser itself, so the same pass has to be reused for a repeated
    // reading to be recognised. A new parser starts from 0.
    double _lastServerTime = 0;
};

struct ProfileVanityParser final : ProfileDataParser {
    using ProfileDataParser::ProfileDataParser;

    void Parse(const ServerProfile& profile) override {
        for (const ServerProfileVanity& sent : profile.p_vanity_items) {
            VanityData* item = Data.FindVanity(sent.id);
            if (!item) continue;
            item->IsAvailable = true;
            item->CurrentGradeLevel = sent.current_grade_index;
            // One number describes all grades: a max_open_grade of 2 makes indices 0, 1 and 2
            // owned, and 3 not.
            for (VanityGrade& grade : item->Grades) grade.IsOwned = sent.max_open_grade >= grade.GradeIndex;
        }
    }
};

// Builds new level objects instead of editing the old ones, so a match that holds a LevelPtr keeps
// its level unchanged after the list is rebuilt.
class ProfileLevelsParser final : public ProfileDataParser {
public:
    using ProfileDataParser::ProfileDataParser;

    void Parse(const ServerProfile& profile) override {
        if (profile.p_levels.entries.empty()) return;
        Data.Profile.Levels.clear();
        for (const auto& [number, sent] : profile.p_levels.entries) {
            const auto level = std::make_shared<LevelStaticData>(LevelStaticData{.Id = number, .Type = sent.type});
            for (int order = 0; const auto& pictureIds : sent.rounds) {
                level->Rounds.push_back(MakeRound(++order, pictureIds));
            }
            Data.Profile.Levels.push_back(level);
            Entry::Bundles().PreloadLevel(*level);
        }
    }

private:
    // Joins the sent picture ids with the difficulty and differences of the content's pictures. ID
    // and Priority keep their default of 0 in the result.
    RoundStaticData MakeRound(int roundOrder, const std::vector<std::string>& pictureIds) const {
        RoundStaticData round{.Order = roundOrder};
        for (int order = 0; const std::string& id : pictureIds) {
            const PictureStaticData* picture = FindBy(Data.Pictures, &PictureStaticData::ResourceID, id);
            if (!picture) throw std::runtime_error("Can't laod picture data for " + id);
            // Lower case like the picture ids of the paid hints, so that the two can be compared
            // directly.
            round.Pictures.push_back({.ResourceID = unicode::ToLower(id),
                                      .Order = ++order,
                                      .Difficulty = picture->Difficulty,
                                      .Differences = picture->Differences});
        }
        return round;
    }
};

struct ProfileQuestParser final : ProfileDataParser {
    using ProfileDataParser::ProfileDataParser;

    void Parse(const ServerProfile& profile) override {
        if (!profile.quests) return;
        const ServerProfileQuest& sent = *profile.quests;
        // Assigning a fresh value also empties Goals, so the ones appended below come from this
        // profile alone.
        Data.Profile.Quest = {sent.current_day, sent.finished, sent.remain_seconds};
        for (QuestData& quest : Data.Quests) quest.Status = StatusOf(quest.Day, sent);
        for (const ServerProfileQuestGoal& sentGoal : sent.goals) {
            const QuestGoalPtr* goal = FindBy(Data.QuestGoals, &QuestGoalData::Id, sentGoal.id);
            if (!goal) continue;
            (*goal)->Active = true;
            (*goal)->CurrentProgress = sentGoal.progress;
            Data.Profile.Quest.Goals.push_back(*goal);
        }
    }

    // With current_day 3, day 2 is Completed, day 4 is Future, and day 3 is Current until finished
    // turns it Completed.
    static QuestStatus StatusOf(int day, const ServerProfileQuest& sent) {
        if (day > sent.current_day) return QuestStatus::Future;
        return day < sent.current_day || sent.finished ? QuestStatus::Completed : QuestStatus::Current;
    }
};

struct ProfileLeagueParser final : ProfileDataParser {
    using ProfileDataParser::ProfileDataParser;

    void Parse(const ServerProfile& profile) override {
        if (!profile.league) return;
        // Built from scratch and moved in at the end: a league sent without a current or previous
        // season drops the stored one.
        League league;
        if (const auto& sent = profile.league->current) {
            Data.Profile.LeagueEnabled = true;
            league.Current = {.LeagueId = sent->league_id,
                              .StarsBonus = sent->modifier,
                              .SeconsToEnd = sent->remain_seconds,
                              .Score = sent->score,
                              .Place = sent->place,
                              .Rivals = Rows(sent->rivals)};
        }
        if (const auto& sent = profile.league->previous) {
            league.Previous = {sent->score, sent->place, Rows(sent->rivals), sent->league_changed, sent->seen};
        }
        Data.Profile.League = std::move(league);
    }

    static std::vector<LeagueBot> Rows(const std::vector<ServerLeagueBot>& rivals) {
        std::vector<LeagueBot> rows;
        rows.reserve(rivals.size());
        for (const ServerLeagueBot& rival : rivals) rows.push_back({rival.ToUserData(), rival.score, rival.is_player});
        return rows;
    }
};

struct ProfileRewardParser final : ProfileDataParser {
    using ProfileDataParser::ProfileDataParser;
    void Parse(const ServerProfile& profile) override { SetIfSent(Data.Profile.Rewards, profile.p_rewards); }
};

struct ProfileTutorialParser final : ProfileDataParser {
    using ProfileDataParser::ProfileDataParser;

    void Parse(const ServerProfile& profile) override {
        if (!profile.tutor_steps) return;
        Data.Profile.TutorialSteps = *profile.tutor_steps;
        for (const int step : *profile.tutor_steps) Entry::Tutorial().CompleteTutorial(TutorialType{step}, true, true);
    }
};

struct ProfileRoomParser final : ProfileDataParser {
    using ProfileDataParser::ProfileDataParser;

    void Parse(const ServerProfile& profile) override {
        if (!profile.rooms) return;
        Data.Profile.Rooms = *profile.rooms;
        // Without a current_room the first room is taken: rooms 4 and 7 give 4, and an empty list
        // gives 0.
        Data.Profile.CurrentRoom = profile.current_room.value_or(profile.rooms->empty() ? 0 : profile.rooms->front());
    }
};

struct ProfileGirlParser final : ProfileDataParser {
    using ProfileDataParser::ProfileDataParser;
    void Parse(const ServerProfile& profile) override { SetIfSent(Data.Profile.Girls, profile.girls); }
};

}  // namespace

// The main parser runs first, so the profile's scalars and clock are already up to date when later
// parsers call the bundle and tutorial managers.
Pass<ServerProfile> MakeProfilePass(Content& data) {
    return MakePass<ServerProfile, MainProfileParser, ProfileVanityParser, ProfileLevelsParser, ProfileQuestParser,
                    ProfileLeagueParser, ProfileRewardParser, ProfileTutorialParser, ProfileRoomParser,
                    ProfileGirlParser>(data);
}

}  // namespace keeneye

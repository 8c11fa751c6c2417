/*
 * Checks how JSON records from the server become the game's content and the player's profile. Each
 * test feeds short records to a Content of its own, usually the content first, because profile
 * records refer to its pictures, promos, quests and items by ID. Later records are applied on top
 * of earlier ones, so many tests parse twice to tell fields that are kept from fields that are
 * reset.
 */
#include "game/data/content.h"

#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "game/data/dynamic_data.h"
#include "game/data/server_content.h"
#include "game/data/server_profile.h"
#include "game/frame/localization_manager.h"
#include "platform/storage.h"
#include "support/game_driver.h"

namespace keeneye {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class List, class Field>
auto Each(const List& list, Field field) {
    // Reading a member of a const record gives a const reference, which a vector cannot hold,
    // hence the stripped type. invoke also accepts pointers to records, as in QuestGoals, and
    // front is never called, so an empty list is fine.
    std::vector<std::remove_cvref_t<std::invoke_result_t<Field, decltype(list.front())>>> values;
    for (const auto& record : list) values.push_back(std::invoke(field, record));
    return values;
}

/// Fills a content of its own, so that the running game's screens never see the made-up records.
class ContentModel : public testing::Test {
protected:
    ContentModel() {
        content.InitializeParsers();
        for (const char* error : {"was corrutpted", "Can't preload", "Can't found resource"}) game.AllowError(error);
    }

    void ParseContent(std::string_view text) {
        // The record dies when this method returns, so whatever the content needs later must have
        // been copied out of it by then.
        const auto record = json::As<ServerContent>(json::Parse(text));
        content.ParseServerContentData(&record);
    }
    void ParseProfile(std::string_view text) {
        const auto record = json::As<ServerProfile>(json::Parse(text));
        content.ParseServerProfileData(&record);
    }

    // Members are built in this order and destroyed in reverse: the game's services outlast the
    // content, and profile refers to a part of a content that already exists.
    GameDriver game;
    Content content;
    ProfileData& profile = content.Profile;
};

TEST_F(ContentModel, ReadsTheBalanceAndKeepsACostThatIsMissing) {
    ParseContent(R"({"balance":{"time_between_matches":1,"coins_for_video_ads_rewards":2,"is_ads_disabled":true,
        "miss_penalty":{"coins":3},"reset_next_match_timer_cost":{"coins":4},"open_hint_cost":{"coins":5},
        "continue_round_cost":{"coins":6},"daily_bonus":{"1":{"coins":50},"2":{"coins":75}},"icons_max_count":7,
        "time_to_medal_convertation_coefficient":0,"rare_match_multiplier":8,"times_by_difficulty":[90],
        "scores_by_difficulty":[10],"ad_places":[4],"box_coin_limit":9,"bot_difficulty_time":[6,18]}})");
    const BalanceData& b = content.Balance;
    // Each field gets a number of its own, so two swapped fields would show. The extra parentheses
    // keep the macro from splitting at the commas inside the braces.
    EXPECT_THAT((std::vector{b.TimeToMedalConvertationCoefficient, b.TimeBetweenMatches, b.CoinsForVideoReward,
                             b.MissPenaltyCost, b.ResetNextMatchTimerCost, b.OpenHintCosts, b.ContinueRoundCost,
                             b.IconsMaxCount, b.RareMatchMultiplier, b.BoxCoinLimit, b.ScoresByDifficulty.at(0),
                             b.BotDifficultyTime.at(1), b.DailyBonus.at(2).coins, b.TimesByDifficulty.at(0)}),
                ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 18, 75, 90));
    EXPECT_TRUE(b.IsADSDisabled && b.HasAdPlace(AdPlaces::INTERSTITIAL_BETWEEN_PIC));

    // An empty balance treats its fields differently: the hint cost keeps its 5, the box limit
    // drops to 0 and the medal coefficient becomes 3. The 0 sent for that coefficient above was
    // kept, so zero does not count as missing.
    ParseContent(R"({"balance":{}})");
    EXPECT_EQ(b.OpenHintCosts, 5);
    EXPECT_EQ(b.BoxCoinLimit, 0);
    EXPECT_EQ(b.TimeToMedalConvertationCoefficient, 3);
    EXPECT_FALSE(content.Nicknames.empty());
}

TEST_F(ContentModel, APictureWithoutDifferencesFallsBackOnItsOldEntry) {
    ParseContent(R"({"pictures":[{"id":"a","differences":[0,2]},{"id":"b"},{"id":"c","differences":[1]}]})");
    // IDs are places in the server's list counted from 1. Picture b is dropped for having no
    // differences, yet c keeps 3.
    EXPECT_THAT(Each(content.Pictures, &PictureStaticData::ID), ElementsAre(1, 3));
    ParseContent(R"({"pictures":[{"id":"b","differences":[0]},{"id":"a","differences":[]}]})");
    // The new b takes ID 1 from its place, while a, sent with an empty list, returns as its old
    // entry with the old ID 1. IDs can therefore repeat.
    EXPECT_THAT(Each(content.Pictures, &PictureStaticData::ID), ElementsAre(1, 1));
    EXPECT_THAT(Each(content.Pictures[1].Differences, &DifferenceData::Difficulty),
                ElementsAre(DifficultyType::Easy, DifficultyType::Hard));
}

TEST_F(ContentModel, ActivePromosDecideWhichPacksAreOnOffer) {
    ParseContent(R"({"shop_packs":[{"id":1,"discount_percent":10},{"id":2,"discount_percent":30},
        {"id":3,"discount_percent":10},{"id":4}],"rooms":[{"id":1}],"comics":{"level_to_comics_matches":{"2":6}},
        "promo":[{"id":"p1","promo_positions":[{"shop_pack":3},{"shop_pack":4}]},{"id":"p2"}]})");
    // The largest discount comes first, packs 1 and 3 with 10 percent each stay in the order sent,
    // and pack 4 without one goes last.
    EXPECT_THAT(Each(content.ShopPacks, &ShopPackInfo::Id), ElementsAre(2, 1, 3, 4));
    EXPECT_EQ(content.ComicsToLevelMatches.at(2), 6);

    ParseProfile(R"({"active_promo":[{"id":"p2","duration":5},{"id":"unknown"},{"id":"p1","duration":9}]})");
    // An empty list leaves the promos of the record before in force, so the checks below still see
    // p2 and p1. The unknown promo between them was skipped.
    ParseProfile(R"({"active_promo":[]})");
    EXPECT_THAT(Each(profile.CurrentPromos, &PromoInfo::Duration), ElementsAre(5, 9));
    EXPECT_THAT(Each(content.ShopPacks, &ShopPackInfo::Available), ElementsAre(false, false, true, true));
    // Unlike an empty list, a list with nothing but an unknown promo is applied, and it takes
    // every pack off offer.
    ParseProfile(R"({"active_promo":[{"id":"unknown"}]})");
    EXPECT_THAT(Each(content.ShopPacks, &ShopPackInfo::Available), testing::Each(false));

    // Empty lists of packs and rooms keep the four packs and the one room, whereas promos and
    // comics, missing from this record, are cleared.
    ParseContent(R"({"shop_packs":[],"rooms":[]})");
    EXPECT_EQ(content.ShopPacks.size() + content.Rooms.size(), 5u);
    EXPECT_TRUE(content.Promos.empty() && content.ComicsToLevelMatches.empty());
}

TEST_F(ContentModel, AMissingKeyKeepsItsFieldButForTheNicknameAndTheRating) {
    int changes = 0;
    Object listener;
    Entry::DynamicData().OnDataChanged.Subscribe(listener, [&] { ++changes; });
    ParseProfile(R"({"nickname":"Robin","icon":"photo","resources":{"coins":1,"stars":2,"medals":3},"rooms":[4,2],
        "reward_ads_count":2,"rewarded_ads_count":5,"allow_show_rate_us":true,"latest_matches":[true,false]})");
    // A null coin count keeps the 1 and an empty icon becomes the default one. The current room
    // stays 4, the first entry of rooms, although this record says 2.
    ParseProfile(R"({"icon":"","resources":{"coins":null},"current_room":2})");
    content.ParseServerProfileData(nullptr);

    // Two records were announced; the null one changes nothing and is silent.
    EXPECT_EQ(changes, 2);
    EXPECT_THAT(
        (std::vector{profile.Coins, profile.Stars, profile.Medals, profile.CurrentRoom, profile.RewardedAdsCount}),
        ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(profile.LatestMatches, ElementsAre(true, false));
    EXPECT_EQ(profile.Icon, "icon_element_1");
    EXPECT_EQ(profile.Nickname, "") << "The player has chosen none";
    EXPECT_FALSE(profile.AllowWhowRateUs);
}

TEST_F(ContentModel, MeasuresTheServersClockOncePerReading) {
    game.platform.clock.SetUtcNow(UtcTime(1000s));
    // The waiting time is worked out with the running game's balance, not with the one of this
    // fixture.
    Entry::Content().Balance.TimeBetweenMatches = 300;
    ParseProfile(R"({"server_time":4600.5,"last_match_time":4600})");
    game.platform.clock.Advance(10s);
    ParseProfile(R"({"server_time":4600.5})");
    // 4600.5 - 1000 is 3600.5. Measuring again ten seconds later from the same reading would give
    // 3590.5, so a repeated server time must be passed over.
    EXPECT_NEAR(profile.ServerTimeDeviation, 3600.5, 1e-3);
    // The server's clock now stands at 1010 + 3600.5 = 4610.5, and the match may start at 4600 +
    // 300 = 4900, which leaves 289.5.
    EXPECT_NEAR(profile.MatchAwaitTime(), 289.5, 1e-3);
}

TEST_F(ContentModel, BuildsLevelsFromTheContentsPictures) {
    ParseContent(R"({"pictures":[{"id":"A","difficulty":2,"differences":[0,1]},{"id":"b","differences":[0]}]})");
    ParseProfile(R"({"p_levels":{"5":{},"3":{"type":1,"rounds":[["A","b"],["b"]]},"4":{}}})");
    const LevelPtr level = profile.CurrentLevel();
    // The lowest number is the current level, whatever the order of the keys.
    EXPECT_EQ(level->Id, 3);
    EXPECT_EQ(level->Type, LevelType::Dropout);
    EXPECT_THAT(Each(level->Rounds, &RoundStaticData::Order), ElementsAre(1, 2));
    std::vector<std::string> pictures;
    Extensions::ForEachPicture(*level, [&](const PictureStaticData& picture) {
        pictures.push_back(Format("{0} #{1} x{2}", picture.ResourceID, picture.Order, picture.Differences.size()));
    });
    // Order starts again at 1 in each round, and the resource name is the ID in lower case.
    EXPECT_THAT(pictures, ElementsAre("a #1 x2", "b #2 x1", "b #1 x1"));

    // IDs are matched as the content spells them: it has A, so a is unknown. The error comes
    // before the rooms are stored, which leaves them empty.
    EXPECT_THROW(ParseProfile(R"({"p_levels":{"6":{"rounds":[["a"]]}},"rooms":[1]})"), std::runtime_error);
    EXPECT_THAT(profile.Rooms, IsEmpty());
    EXPECT_THROW(ParseProfile(R"({"p_levels":{"6th":{}}})"), json::Error);
}

TEST_F(ContentModel, MarksQuestsAndEstateItemsWithThePlayersState) {
    ParseContent(R"({"quests":[{"day":1},{"day":2},{"day":3}],"quest_goals":[{"id":7},{"id":8}],
        "vanity_items":[{"id":1,"league_to_open_id":null},{"id":9,"grades":[{"grade_index":0},{"grade_index":1},{"grade_index":2}]}]})");
    ParseProfile(R"({"quests":{"current_day":2,"goals":[{"id":99},{"id":8,"progress":2.9}]},
        "p_vanity_items":[{"id":4},{"id":9,"current_grade_index":1,"max_open_grade":1}]})");
    using enum QuestStatus;
    EXPECT_THAT(Each(content.Quests, &QuestData::Status), ElementsAre(Completed, Current, Future));
    // The profile holds the content's own goal object, so progress set through one is seen through
    // the other. Goal 99 is unknown to the content and left out.
    EXPECT_THAT(profile.Quest.Goals, ElementsAre(content.QuestGoals[1]));
    EXPECT_THAT(Each(content.QuestGoals, &QuestGoalData::Active), ElementsAre(false, true));
    // Progress is cut, not rounded: 2.9 counts as 2.
    EXPECT_EQ(content.QuestGoals[1]->CurrentProgress, 2);
    EXPECT_THAT(Each(content.Vanity, &VanityData::IsAvailable), ElementsAre(false, true));
    // Grades up to the current index 1 are owned, so the third is not.
    EXPECT_THAT(Each(content.FindVanity(VanityType::Pet)->Grades, &VanityGrade::IsOwned),
                ElementsAre(true, true, false));

    ParseProfile(R"({"quests":{"current_day":2,"finished":true}})");
    EXPECT_EQ(content.Quests[1].Status, Completed);
    // 1e30 fits no integer, and converting it unchecked would be undefined behaviour.
    EXPECT_THROW(ParseProfile(R"({"quests":{"goals":[{"id":8,"progress":1e30}]}})"), json::Error);
}

TEST_F(ContentModel, OnlyACurrentSeasonSwitchesTheLeaguesOn) {
    ParseProfile(R"({"league":{"previous":{"place":2,"league_changed":true}}})");
    EXPECT_FALSE(profile.LeagueEnabled);
    EXPECT_TRUE(profile.League.Previous->LeagueChanged && !profile.League.Previous->Seen);

    ParseProfile(R"({"league":{"current":{"league_id":1,"modifier":2,"remain_seconds":3,"score":4,"place":5,
        "rivals":[{"nickname":"Anna Smith","score":6,"icon":"icon_element_2"}]}}})");
    const CurrentLeague& season = profile.League.Current.value();
    // The second record has no previous season, and that clears the one stored before.
    EXPECT_TRUE(profile.LeagueEnabled && !profile.League.Previous);
    EXPECT_THAT((std::vector{season.LeagueId, season.StarsBonus, season.SeconsToEnd, season.Score, season.Place,
                             season.Rivals.at(0).Score}),
                ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(season.Rivals[0].Nickname, "Anna Smith");
    EXPECT_TRUE(season.Rivals[0].IconSprite());
}

TEST_F(ContentModel, SwitchesLastAndThePromoShowsOnceADay) {
    EXPECT_FALSE(content.WasPromoShown());
    content.MarkPromoShown();
    content.Settings.SetMusicEnabled(false);
    // Reads the switches back from the preferences, which shows that they were stored and not just
    // set in memory.
    content.ParsePlayerSettings();
    EXPECT_TRUE(content.WasPromoShown());
    EXPECT_FALSE(content.Settings.IsMusicEnabled());

    game.platform.clock.Advance(24h);
    // With the key gone the music is on again, which is the default.
    Entry::Preferences().DeleteKey("sounds_state");
    content.ParsePlayerSettings();
    EXPECT_FALSE(content.WasPromoShown());
    EXPECT_TRUE(content.Settings.IsMusicEnabled());
}

}  // namespace
}  // namespace keeneye

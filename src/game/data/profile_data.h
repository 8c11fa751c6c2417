#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/draw/sprite.h"
#include "game/data/league_data.h"
#include "game/data/level_data.h"
#include "game/data/quest_data.h"
#include "game/data/reward_data.h"
#include "game/data/room_data.h"
#include "game/data/shop_data.h"

namespace keeneye {

/// What the server has been paid in the running match. A request whose answer was lost may still have been paid.
struct MatchPayments {
    std::string MatchId;                             ///< Empty outside a match.
    std::vector<std::pair<std::string, int>> Hints;  ///< Picture id and difference id.
    std::vector<int> Fines;                          ///< The ids of the locks whose fine is paid.

    bool HasFine(int lockId) const;
};

/// The player's profile as the game server last sent it. Any answer may rebuild its lists: copy what must last.
struct ProfileData {
    int UserId = 0;
    std::string Nickname;  ///< Empty while the player has chosen none.
    std::string Icon;
    SpritePtr IconSprite;  ///< The social-network picture, once `IconLoaded`.
    bool IconLoaded = false;
    int Coins = 0;
    int Medals = 0;
    int Stars = 0;
    int BoxCoins = 0;
    bool IsTestUser = false;
    int CurrentLevelID = 0;
    int WinCount = 0;
    int WinstreakCount = 0;
    std::int64_t LastMatchTime = 0;  ///< Unix seconds on the server's clock.
    double ServerTimeDeviation = 0;  ///< The server's clock minus the device's, in seconds.
    int GamesToUnlockLeagues = 0;
    keeneye::League League;
    std::vector<PromoPtr> CurrentPromos;
    int RewardedAdsCount = 0;  ///< Rewarded videos still on offer.
    ProfileQuestData Quest;
    std::vector<int> TutorialSteps;
    bool LeagueEnabled = false;
    float PromoDuration = 0;  ///< Seconds left, counted down every frame.
    int GoldOnTree = 0;
    std::vector<RewardData> Rewards;
    int TimeModifier = 0;
    int LastDailyBonus = 0;
    bool AllowWhowRateUs = false;
    int GamesToShowRateUs = 0;
    std::vector<bool> LatestMatches;  ///< True for a win.
    std::vector<int> ComicsCache;
    std::vector<int> Rooms;
    int CurrentRoom = 0;
    std::vector<ProfileGirlData> Girls;
    bool HasFreeTimerReset = false;
    int ShowAdCount = 0;
    std::vector<LevelPtr> Levels;
    MatchPayments CurrentMatch;

    /// The level with the lowest id; null when there is none.
    LevelPtr CurrentLevel() const;
    /// Seconds until the next match may start; 0 or less when it may.
    double MatchAwaitTime() const;
    /// The server's clock.
    UtcTime UtcNow() const;
    /// Null for a girl whom the player has not met.
    const ProfileGirlData* FindGirl(int id) const;
};

}  // namespace keeneye

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/balance_data.h"
#include "game/data/profile_data.h"
#include "game/data/vanity_data.h"

namespace keeneye {

struct ServerContent;
struct ServerProfile;
template <class TParam>
class IParser;

/// Everything that the game server says about the game and the player, and the player's local switches.
///
/// The lists stay in place from the end of one load to the next; a profile pass only changes their records.
class Content {
public:
    /// Each switch is read from and written to the stored preferences at every access.
    struct PlayerSettings {
        bool IsMusicEnabled() const;
        bool IsSoundsEnabled() const;
        bool IsNotificationsEnabled() const;
        void SetMusicEnabled(bool enabled);
        void SetSoundsEnabled(bool enabled);
        void SetNotificationsEnabled(bool enabled);
    };

    Content();
    ~Content();

    PlayerSettings Settings;
    ProfileData Profile;
    BalanceData Balance;
    std::map<int, int> ComicsToLevelMatches;
    std::vector<QuestData> Quests;
    std::vector<QuestGoalPtr> QuestGoals;
    std::vector<PictureStaticData> Pictures;
    std::vector<VanityData> Vanity;
    std::vector<ShopPackInfo> ShopPacks;  ///< The highest discount first.
    std::vector<LeagueData> League;
    std::vector<PromoPtr> Promos;
    std::vector<RoomData> Rooms;
    std::vector<GirlData> Girls;
    /// A name for bots, with the avatars that suit it.
    struct MadeUpName {
        std::string Nickname;  ///< May be empty.
        std::vector<std::string> Faces;
    };
    std::vector<MadeUpName> Nicknames;

    /// Each gives null when the content lists no such thing.
    VanityData* FindVanity(VanityType id);
    const ShopPackInfo* FindShopPack(int id) const;
    const LeagueData* FindLeague(int id) const;
    const RoomData* FindRoom(int id) const;
    const GirlData* FindGirl(int id) const;

    /// Builds the two passes; a second call changes nothing.
    void InitializeParsers();
    /// Throws when there is no content.
    void ParseServerContentData(const ServerContent* content);
    /// Does nothing when there is no profile. Throws when a level names a picture that the content lacks.
    void ParseServerProfileData(const ServerProfile* profile);
    /// Gives a first start its switches, applies them, and works out whether today's promo has been shown.
    void ParsePlayerSettings();

    /// The promo popup shows once a day.
    bool WasPromoShown() const;
    void MarkPromoShown();

private:
    std::vector<std::unique_ptr<IParser<ServerProfile>>> _profileParsers;
    std::vector<std::unique_ptr<IParser<ServerContent>>> _contentDataParser;
};

}  // namespace keeneye

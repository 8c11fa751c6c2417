#include "game/match/players.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/ui/shown_nickname.h"

namespace keeneye {

namespace {

constexpr int kFirstAvatar = 2;
constexpr int kLastAvatar = 11;

/// One of the content's nicknames that no rival has; empty when they are used up.
std::string UnusedNickname(const std::vector<UserData>& rivals) {
    std::vector<std::string> names = Entry::Content().Nicknames;
    std::erase_if(names, [&](const std::string& name) {
        return name.empty() || std::ranges::count(rivals, name, &UserData::Nickname) > 0;
    });
    return names.empty() ? "" : names[Random().Range(0, static_cast<int>(names.size()))];
}

}  // namespace

UserData PlayerProfile() {
    const ProfileData& profile = Entry::Content().Profile;
    UserData player;
    player.SetIconID(profile.Icon);
    if (profile.IconLoaded) player.SetIconSprite(profile.IconSprite);
    player.Nickname = profile.Nickname;
    player.LeagueId = profile.League.Current ? profile.League.Current->LeagueId : 0;
    player.GameCount = profile.CurrentLevelID;
    player.WinCount = profile.WinCount;
    player.LatestMatches = profile.LatestMatches;
    return player;
}

UserData PlayerCard() {
    UserData player = PlayerProfile();
    player.Nickname = ShownNickname(player.Nickname, "you_label", LocalizedTextType::UpperCase);
    return player;
}

void MakeUpRivals(std::vector<UserData>& rivals, int count) {
    while (std::ssize(rivals) < count) {
        UserData rival;
        rival.Nickname = UnusedNickname(rivals);
        rival.SetIconID(Format("icon_element_{0}", Random().Range(kFirstAvatar, kLastAvatar + 1)));
        rivals.push_back(std::move(rival));
    }
}

}  // namespace keeneye

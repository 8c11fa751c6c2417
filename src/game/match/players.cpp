#include "game/match/players.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/ui/shown_nickname.h"

namespace keeneye {

namespace {

/// One of the content's names that no rival has; none when they are used up.
const Content::MadeUpName* UnusedName(const std::vector<UserData>& rivals) {
    std::vector<const Content::MadeUpName*> names;
    for (const Content::MadeUpName& name : Entry::Content().Nicknames) {
        if (!name.Nickname.empty() && std::ranges::count(rivals, name.Nickname, &UserData::Nickname) == 0)
            names.push_back(&name);
    }
    return names.empty() ? nullptr : names[Random().Range(0, static_cast<int>(names.size()))];
}

/// One of the avatars that suit the name, and that neither the player nor another rival wears while there is one.
/// The player's own face is never chosen while there is another avatar: sooner one that does not suit the name.
std::string FaceFor(const Content::MadeUpName* name, const std::vector<UserData>& rivals) {
    std::vector<std::string> avatars, fitting;
    for (int number = 1; number <= Entry::Content().Balance.IconsMaxCount; ++number) {
        avatars.push_back(Format("icon_element_{0}", number));
        if (name && std::ranges::count(name->Faces, avatars.back()) > 0) fitting.push_back(avatars.back());
    }
    for (const std::vector<std::string>* pool : {&fitting, &avatars}) {
        for (const bool avoidRivals : {true, false}) {
            std::vector<std::string> fresh = *pool;
            std::erase_if(fresh, [&](const std::string& face) {
                return face == Entry::Content().Profile.Icon ||
                       (avoidRivals && std::ranges::count(rivals, face, &UserData::IconID) > 0);
            });
            if (!fresh.empty()) return fresh[Random().Range(0, static_cast<int>(fresh.size()))];
        }
    }
    return avatars.empty() ? "icon_element_1" : avatars.front();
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
        const Content::MadeUpName* name = UnusedName(rivals);
        rival.Nickname = ShownRivalNickname(name ? name->Nickname : "");
        rival.SetIconID(FaceFor(name, rivals));
        rivals.push_back(std::move(rival));
    }
}

}  // namespace keeneye

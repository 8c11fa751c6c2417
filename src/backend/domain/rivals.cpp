#include "backend/domain/rivals.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace keeneye::backend {
namespace {

constexpr int kLeastWinPercent = 40;
constexpr int kMostWinPercent = 80;

/// `count` numbers below `limit`, in random order; none repeats before all have come.
std::vector<int> DrawIndices(Turn& turn, int count, int limit) {
    std::vector<int> all(limit);
    std::iota(all.begin(), all.end(), 0);
    std::ranges::shuffle(all, turn.random);
    std::vector<int> drawn(count);
    for (int i = 0; i < count; ++i) drawn[i] = all[i % limit];
    return drawn;
}

/// One of the `faces` that suit a name, and that neither the player nor another rival wears while there is one. The
/// player's own face is never drawn while there is another avatar: sooner one that does not suit the name. Faces
/// beyond the avatars there are count for none.
std::string DrawFace(Turn& turn, const std::vector<std::string>& faces, const std::vector<std::string>& rivals) {
    std::vector<std::string> avatars;
    for (int number = 1; number <= turn.rules.balance.icons_max_count; ++number) avatars.push_back(AvatarId(number));
    const auto isIn = [](const std::vector<std::string>& list) {
        return [&list](const std::string& face) { return std::ranges::find(list, face) != list.end(); };
    };
    std::vector<std::string> fitting;
    std::ranges::copy_if(faces, std::back_inserter(fitting), isIn(avatars));
    for (const std::vector<std::string>* pool : {&fitting, &avatars}) {
        for (const bool avoidRivals : {true, false}) {
            std::vector<std::string> fresh = *pool;
            std::erase_if(fresh, [&](const std::string& face) {
                return face == turn.player.icon || (avoidRivals && isIn(rivals)(face));
            });
            if (!fresh.empty()) return fresh[turn.Roll(0, static_cast<int>(fresh.size()) - 1)];
        }
    }
    return avatars.empty() ? turn.player.icon : avatars.front();
}

}  // namespace

std::string AvatarId(int number) {
    return "icon_element_" + std::to_string(number);
}

std::vector<Rival> DrawRivals(Turn& turn, int count) {
    struct Name {
        const std::string& nickname;
        const std::vector<std::string>& faces;
    };
    std::vector<Name> all;
    for (const NicknameGroup& group : turn.rules.nicknames) {
        for (const std::string& nickname : group.nicknames) all.push_back({nickname, group.faces});
    }
    const auto names = DrawIndices(turn, count, static_cast<int>(all.size()));
    std::vector<std::string> taken;
    std::vector<Rival> rivals;
    for (int i = 0; i < count; ++i) {
        const Name& name = all[names[i]];
        Rival rival{.nickname = name.nickname,
                    .icon = DrawFace(turn, name.faces, taken),
                    .league_id = turn.player.season.league_id,
                    .game_count = kLatestMatches + turn.Roll(turn.player.level / 2, turn.player.level * 2)};
        taken.push_back(rival.icon);
        const int winPercent = turn.Roll(kLeastWinPercent, kMostWinPercent);
        for (int match = 0; match < kLatestMatches; ++match) {
            rival.latest_matches.push_back(turn.Roll(1, 100) <= winPercent);
            rival.win_count += rival.latest_matches.back();
        }
        rival.win_count += (rival.game_count - kLatestMatches) * winPercent / 100;
        rivals.push_back(std::move(rival));
    }
    return rivals;
}

}  // namespace keeneye::backend

#include "backend/domain/rivals.h"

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

}  // namespace

std::string AvatarId(int number) {
    return "icon_element_" + std::to_string(number);
}

std::vector<Rival> DrawRivals(Turn& turn, int count) {
    const auto names = DrawIndices(turn, count, static_cast<int>(turn.rules.nicknames.size()));
    // Twice as many as needed, so that enough are left without the player's own, unless there is no other.
    const int avatars = turn.rules.balance.icons_max_count;
    auto faces = DrawIndices(turn, 2 * count + 1, avatars);
    if (avatars > 1) std::erase_if(faces, [&](int face) { return AvatarId(face + 1) == turn.player.icon; });
    std::vector<Rival> rivals;
    for (int i = 0; i < count; ++i) {
        Rival rival{.nickname = turn.rules.nicknames[names[i]],
                    .icon = AvatarId(faces[i] + 1),
                    .league_id = turn.player.season.league_id,
                    .game_count = kLatestMatches + turn.Roll(turn.player.level / 2, turn.player.level * 2)};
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

#include "backend/domain/levels.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <tuple>

namespace keeneye::backend {
namespace {

const LevelPlan& PlanOf(const LevelRules& rules, int number) {
    const auto index = static_cast<std::size_t>(std::max(number, 1) - 1);
    if (index < rules.opening.size()) return rules.opening[index];
    return rules.cycle[(index - rules.opening.size()) % rules.cycle.size()];
}

/// Deals the pictures of one level from a deck that is gone through to its end before any picture returns.
class Dealer {
public:
    explicit Dealer(Turn& turn) : _turn{turn}, _pictures{turn.rules.pictures} {
        std::map<std::string_view, int> scenes;
        for (const Picture& picture : _pictures) {
            _scene.push_back(scenes.emplace(picture.scene, static_cast<int>(scenes.size())).first->second);
            _dealt.push_back(Count(_turn.player.times_dealt, picture.id));
        }
        _uses.assign(_pictures.size(), 0);
        _keptScenes.assign(scenes.size(), false);
    }

    /// Notes a picture of the catalogue that stays in the level.
    void Keep(const Picture& picture) {
        ForEachCopy(picture, [&](std::size_t i) { ++_uses[i]; });
        _keptScenes[_scene[IndexOf(picture)]] = true;
    }

    /// The next picture for a round, or null when the round already holds the whole catalogue.
    const Picture* Deal(int difficulty, const std::vector<std::string>& round) {
        const std::vector<int> left = PicturesLeftByScene();
        const Picture* best = nullptr;
        Rank bestRank;
        for (std::size_t i = 0; i < _pictures.size(); ++i) {
            const Picture& picture = _pictures[i];
            if (std::ranges::count(round, picture.id) > 0) continue;
            // Fuller scenes go first, or the deck would end in pictures of one scene that no match can take together.
            const Rank rank{static_cast<bool>(_keptScenes[_scene[i]]), _uses[i],      _dealt[i], -left[_scene[i]],
                            std::abs(picture.difficulty - difficulty), _turn.random()};
            if (!best || rank < bestRank) std::tie(best, bestRank) = std::tuple{&picture, rank};
        }
        if (!best) return nullptr;
        Keep(*best);
        const int dealt = _dealt[IndexOf(*best)] + 1;
        _turn.player.times_dealt[best->id] = dealt;
        ForEachCopy(*best, [&](std::size_t i) { _dealt[i] = dealt; });
        return best;
    }

private:
    using Rank = std::tuple<bool, int, int, int, int, Random::result_type>;

    static int Count(const std::map<std::string, int>& counts, const std::string& key) {
        const auto found = counts.find(key);
        return found == counts.end() ? 0 : found->second;
    }

    std::size_t IndexOf(const Picture& picture) const { return static_cast<std::size_t>(&picture - _pictures.data()); }

    /// Calls `touch` with the place of each picture in the catalogue that has this one's id, itself among them.
    void ForEachCopy(const Picture& picture, const auto& touch) const {
        for (std::size_t i = 0; i < _pictures.size(); ++i) {
            if (_pictures[i].id == picture.id) touch(i);
        }
    }

    /// By scene, how many of its pictures have been dealt no more often than any other picture.
    std::vector<int> PicturesLeftByScene() const {
        const int pass = std::ranges::min(_dealt);
        std::vector<int> left(_keptScenes.size(), 0);
        for (std::size_t i = 0; i < _pictures.size(); ++i) left[_scene[i]] += _dealt[i] == pass;
        return left;
    }

    Turn& _turn;
    const std::vector<Picture>& _pictures;
    // By the place of a picture in the catalogue.
    std::vector<int> _scene;        ///< The scene's number, in the order in which the catalogue first names it.
    std::vector<int> _dealt;        ///< As in the player's `times_dealt`.
    std::vector<int> _uses;         ///< In this level.
    std::vector<char> _keptScenes;  ///< By scene: whether a picture of it is in this level.
};

Level DealLevel(Turn& turn, int number) {
    const LevelPlan& plan = PlanOf(turn.rules.levels, number);
    Dealer dealer{turn};
    Level level{.type = plan.type};
    for (const auto& difficulties : plan.rounds) {
        auto& round = level.rounds.emplace_back();
        for (const int difficulty : difficulties) {
            if (const Picture* picture = dealer.Deal(difficulty, round)) round.push_back(picture->id);
        }
    }
    return level;
}

bool IsPlayable(const Rules& rules, const Level& level) {
    return !level.rounds.empty() && std::ranges::all_of(level.rounds, [&](const auto& round) {
        return !round.empty() &&
               std::ranges::all_of(round, [&](const std::string& id) { return FindById(rules.pictures, id); });
    });
}

}  // namespace

void DealLevels(Turn& turn) {
    Player& player = turn.player;
    const int end = player.level + turn.rules.levels.levels_ahead;
    std::erase_if(player.levels, [&](const auto& entry) {
        return entry.first < player.level || entry.first >= end || !IsPlayable(turn.rules, entry.second);
    });
    for (int number = player.level; number < end; ++number) {
        if (!player.levels.contains(number)) player.levels[number] = DealLevel(turn, number);
    }
}

void RedealCurrentLevel(Turn& turn, const std::set<std::string>& seen) {
    auto& rounds = turn.player.levels.at(turn.player.level).rounds;
    Dealer dealer{turn};
    for (const auto& round : rounds) {
        for (const std::string& id : round) {
            if (!seen.contains(id)) dealer.Keep(*FindById(turn.rules.pictures, id));
        }
    }
    for (auto& round : rounds) {
        for (std::string& id : round) {
            if (!seen.contains(id)) continue;
            const int difficulty = FindById(turn.rules.pictures, id)->difficulty;
            if (const Picture* picture = dealer.Deal(difficulty, round)) id = picture->id;
        }
    }
}

}  // namespace keeneye::backend

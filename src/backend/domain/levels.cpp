#include "backend/domain/levels.h"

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
    explicit Dealer(Turn& turn) : _turn{turn} {}

    /// Notes a picture that stays in the level.
    void Keep(const Picture& picture) {
        ++_uses[picture.id];
        _scenes.insert(picture.scene);
    }

    /// The next picture for a round, or null when the round already holds the whole catalogue.
    const Picture* Deal(int difficulty, const std::vector<std::string>& round) {
        const auto left = PicturesLeftByScene();
        const Picture* best = nullptr;
        Rank bestRank;
        for (const Picture& picture : _turn.rules.pictures) {
            if (std::ranges::count(round, picture.id) > 0) continue;
            // Fuller scenes go first, or the deck would end in pictures of one scene that no match can take together.
            const Rank rank{_scenes.contains(picture.scene),
                            Count(_uses, picture.id),
                            TimesDealt(picture),
                            -Count(left, picture.scene),
                            std::abs(picture.difficulty - difficulty),
                            _turn.random()};
            if (!best || rank < bestRank) std::tie(best, bestRank) = std::tuple{&picture, rank};
        }
        if (!best) return nullptr;
        Keep(*best);
        _turn.player.times_dealt[best->id] = TimesDealt(*best) + 1;
        return best;
    }

private:
    using Rank = std::tuple<bool, int, int, int, int, Random::result_type>;
    using Counts = std::map<std::string, int>;

    static int Count(const Counts& counts, const std::string& key) {
        const auto found = counts.find(key);
        return found == counts.end() ? 0 : found->second;
    }

    int TimesDealt(const Picture& picture) const { return Count(_turn.player.times_dealt, picture.id); }

    Counts PicturesLeftByScene() const {
        int pass = TimesDealt(_turn.rules.pictures.front());
        for (const Picture& picture : _turn.rules.pictures) pass = std::min(pass, TimesDealt(picture));
        Counts left;
        for (const Picture& picture : _turn.rules.pictures) left[picture.scene] += TimesDealt(picture) == pass;
        return left;
    }

    Turn& _turn;
    Counts _uses;
    std::set<std::string> _scenes;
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

#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace keeneye {

class Image;
class LocalizedText;
class UIProfileIcon;
class UserData;

enum class ChampionshipUserState { Player = 1, ActiveBot, Loser, Winner, Place };

/// A token of the bracket: a participant, the mark that a winner has left behind, or an empty place.
class UIChampionshipUserView final : public Component {
public:
    static constexpr Vec2 kSize{320, 88};

    explicit UIChampionshipUserView(int championshipRound) : ChampionshipRound(championshipRound) {}

    /// Its column, from 1.
    const int ChampionshipRound;

    void Init(const UserData& data, ChampionshipUserState state);
    /// An avatar that cannot be had leaves the icon as it is.
    void SetIconAndNickname(const UserData& data);
    void SetState(ChampionshipUserState state, bool setActiveNickname);
    void MoveTo(Vec2 worldPosition, Action onComplete);

protected:
    void Build() override;

private:
    void ShowNickname(bool shown);

    Ref<UIProfileIcon> _icon;
    Ref<Image> _cell;
    Ref<LocalizedText> _nickname;
};

/// The path of a token to its place in the next column. Its node stands where the token starts.
class WayController final : public Component {
public:
    /// The waypoints are measured from the way's node.
    WayController(UIChampionshipUserView& target, std::vector<Vec2> waypoints)
        : _target(target), _waypoints(std::move(waypoints)) {}

    /// Carries the token through all the waypoints that are left. `callback` runs only when there is none.
    void MoveToNextWaypoint(const Action& callback = nullptr);

private:
    Ref<UIChampionshipUserView> _target;
    std::vector<Vec2> _waypoints;
    std::size_t _nextWaypointIndex = 0;
};

}  // namespace keeneye

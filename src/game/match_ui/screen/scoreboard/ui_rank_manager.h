#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace keeneye {

class GameUser;
class LayoutGroup;

/// Keeps the score rows, which are its children, in the order of their finds. Its node is the top place.
class UIRankManager final : public Component {
public:
    void RegisgerUserView(GameUser& user);
    /// Of those with equally many finds, the lower id stands higher, so a tie goes to the player.
    void UpdateRankings();
    /// Destroys their rows, and places the others by id.
    void RemoveView(const std::vector<GameUser*>& usersToRemove);

protected:
    void Build() override;

private:
    /// Places the rows by that key, the lowest on top.
    template <class Key>
    void PlaceBy(Key key) const;

    Ref<LayoutGroup> _layout;
    std::vector<Ref<GameUser>> _users;
};

}  // namespace keeneye

#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace keeneye {

class Image;
class LeagueEmblem;
class LocalizedText;
struct LeagueData;

enum class LeagueLvlPanelType : int { Current = 1, Locked = 2, Past = 3 };

/// One of the looks of a league's tile.
struct LeagueLblPanel {
    Ref<Node> panel;
    LeagueLvlPanelType type = LeagueLvlPanelType::Locked;
    Ref<LeagueEmblem> level;
    Ref<LocalizedText> reward;
};

/// A rung of the ladder: a league with its stars bonus and the estate item that it opens.
class UILeagueLvl final : public Component {
public:
    static constexpr Vec2 kSize{176, 284};

    void Init(const LeagueData& data);
    /// Shows the league as the player's own, as one behind them or as one ahead.
    void SetState(const LeagueData& data);

protected:
    void Build() override;

private:
    std::vector<LeagueLblPanel> _panelsList;
    Ref<Node> _lock;
    Ref<Image> _leagueIcon;
};

}  // namespace keeneye

#pragma once

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/routine/routine.h"
#include "engine/scene/node.h"

namespace keeneye {

class GameUser;
class Image;
class LocalizedText;
class UIProfileIcon;
class UIResultScoreElement;

/// One participant's column in the standings of a round.
class UIUserResultScore final : public Component {
public:
    /// Gets the index of each score cell as it appears.
    using ScoreHandler = std::function<void(int)>;

    static constexpr Color RED_COLOR = Color::Hex(0xAD0000), VIOLET_COLOR = Color::Hex(0x7525DF);
    /// With the gap to its neighbours.
    static constexpr float kWidth = 440;

    // Each of these fills the column, which fades in after `creationOffset`, or with 0 is there at once.
    /// For the only participant of a round.
    void InitialzieSingle(const GameUser& user, Seconds creationOffset);
    /// One who has `failed` turns red; a bot then vanishes.
    void InitialzieNonLeagues(const GameUser& user, bool failed, Seconds creationOffset);
    /// The same with room for the score cells, which `LeagueScoreAnimation` fills.
    void InitialzieLeagues(const GameUser& user, bool failed, Seconds creationOffset);

    /// Shows the medals of each picture in turn, and then their sum.
    Routine LeagueScoreAnimation(Ref<GameUser> user, ScoreHandler onScoreAppeared);
    /// Folds the column up.
    Routine Minify();
    /// Hands the avatar over to another parent, where it stands, so that it does not fade with the column.
    void MoveAvatarTo(Node& parent);

protected:
    void Build() override;

private:
    void Fill(const GameUser& user);
    UIResultScoreElement& AddScoreCell();
    Routine Show(bool isBot, bool failed, Seconds creationOffset);
    void DropOut(bool isBot);

    Ref<UIProfileIcon> _icon;
    Ref<LocalizedText> _nickname;
    Ref<Node> _crown;
    Ref<Node> _finds;
    Ref<LocalizedText> _findsText;
    Ref<Node> _canvasGroupScores;
    Ref<UIResultScoreElement> _lastScore;
    Ref<Image> _background;
};

/// The participant's nickname, or "You" for a player who has none.
std::string ShownName(const GameUser& user);

}  // namespace keeneye

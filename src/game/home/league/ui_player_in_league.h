#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/node.h"

namespace keeneye {

class Image;
class LocalizedText;
class ScrollView;
class Shape;
class SimpleButton;
class UIProfileIcon;
struct LeagueBot;

/// A row of a league table.
class UIPlayerInLeague final : public Component {
public:
    /// `place` counts from 1.
    void Init(const LeagueBot& bot, int place);

protected:
    void Build() override;

private:
    void SetIconSprite(const LeagueBot& bot);
    Routine GetFBIcon(std::string resourceId);
    void ShowBonus(int place);

    Ref<Shape> _back;
    Ref<LocalizedText> _place, _nickName, _medalsCount;
    Ref<UIProfileIcon> _profileIcon;
    Ref<Image> _shield;
    Ref<Node> _bonus;
    Ref<LocalizedText> _bonusText;
    Ref<SimpleButton> _profileButtons;
};

/// The rows of a season, in a hollow that scrolls.
class LeagueTable final : public Component {
public:
    /// Takes the place of the rows that it had.
    void Fill(const std::vector<LeagueBot>& ranked);
    /// Brings a place into the middle, or the nearest one that there is.
    void Scroll(int place);

protected:
    void Build() override;

private:
    Ref<ScrollView> _scrollRect;
    std::vector<Ref<UIPlayerInLeague>> _playersList;
};

}  // namespace keeneye

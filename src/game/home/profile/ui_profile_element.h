#pragma once

#include "engine/scene/node.h"

namespace keeneye {

class Image;
class LocalizedText;
class UIProfileIcon;
class UserData;

/// `TotalGames` shows the matches won, and `Wins` the levels completed.
enum class ProfileElementType : int { League = 1, TotalGames = 2, Wins = 3, LastGames = 4 };

/// The mark of one won or lost match.
class UILastGameResult final : public Component {
public:
    void Init(bool isWin);

protected:
    void Build() override;

private:
    Ref<Image> _icon;
};

/// One figure of a player's record, or the results of their latest matches.
class UIProfileElement final : public Component {
public:
    explicit UIProfileElement(ProfileElementType type) : _type(type) {}

    void Init(const UserData& data, bool isRealUser);
    /// Only the picture follows; the figures stay as `Init` found them.
    void Refresh(const UserData& data);

protected:
    void Build() override;

private:
    ProfileElementType _type;
    Ref<Image> _icon;
    Ref<LocalizedText> _description, _progress;
    Ref<UIProfileIcon> _avatar;
    Ref<Node> _gameResultsTransform, _noGames;
    bool _isRealUser = false;
};

}  // namespace keeneye

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"

namespace keeneye {

/// A player as the game shows one: an opponent, or the user's own entry beside them.
///
/// A copy also receives the avatar picture that was still on its way when the copy was made.
class UserData {
public:
    std::string Nickname;
    int LeagueId = 0;
    int GameCount = 0;
    int WinCount = 0;
    std::vector<bool> LatestMatches;  ///< True for a win.

    const std::string& IconID() const { return _iconId; }
    /// Loads the picture too: a built-in one at once, one from the picture host in the background.
    void SetIconID(std::string id);

    SpritePtr IconSprite() const { return _picture ? _picture->Sprite : nullptr; }
    /// Also true when the id turned out to name no sprite.
    bool IconLoaded() const { return _picture && _picture->Loaded; }
    /// Takes a picture that is already at hand in place of the id's own.
    void SetIconSprite(SpritePtr sprite, bool loaded = true);

private:
    struct Picture {
        SpritePtr Sprite;
        bool Loaded = false;
    };

    std::string _iconId;
    std::shared_ptr<Picture> _picture;
};

}  // namespace keeneye

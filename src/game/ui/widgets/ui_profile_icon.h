#pragma once

#include <string>

#include "engine/draw/sprite.h"
#include "engine/routine/routine.h"
#include "engine/scene/node.h"

namespace keeneye {

class Image;
class UserData;

/// A round avatar in a white ring, as large as its node.
class UIProfileIcon final : public Component {
public:
    /// Shows a built-in avatar or a social picture: `iconSprite` when it is `iconLoaded`, else a download. For the
    /// player, but not for an enemy, the first built-in id stands for their own picture while they are signed in.
    /// An id that leads to no picture leaves what is shown.
    void Initialize(const std::string& resourceID, bool isEnemy = false, SpritePtr iconSprite = nullptr,
                    bool iconLoaded = false);
    void Initialize(const UserData& user, bool isEnemy);
    /// The avatar of the profile.
    void ShowPlayer();

    /// Null changes nothing.
    void SetSprite(SpritePtr sprite);
    const SpritePtr& Sprite() const;

protected:
    void Build() override;
    void LateUpdate() override;

private:
    Ref<Image> _image;
    RoutineHandle _download;
};

}  // namespace keeneye

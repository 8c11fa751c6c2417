#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace keeneye {

class Image;

/// Carries the estate's backdrop on for a window of any shape: mirrored to both sides, in plain sky above, and below
/// in plain lawn, into which the foot of the landscape fades so that no edge shows.
class EstateSurroundings final : public Component {
public:
    explicit EstateSurroundings(const Image& backdrop);

protected:
    void Build() override;
    void LateUpdate() override;

private:
    Vec2 _backdropSize;
    SpritePtr _sprite;
    Ref<Node> _fade;
};

}  // namespace keeneye

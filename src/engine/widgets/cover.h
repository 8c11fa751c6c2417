#pragma once

#include "engine/scene/node.h"

namespace keeneye {

/// Scales its node up, never down, until a picture of `size` at its middle covers the parent, whatever its shape.
class Cover final : public Component {
public:
    explicit Cover(Vec2 size) : _size(size) {}

protected:
    void LateUpdate() override;

private:
    Vec2 _size;
};

}  // namespace keeneye

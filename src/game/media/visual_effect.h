#pragma once

#include <memory>

#include "engine/scene/node.h"
#include "game/frame/resource_data.h"

namespace keeneye {

/// Sits on the root of every spawned effect, and remembers how it was spawned.
class VisualEffect final : public Component {
public:
    int Uid = 0;
    std::shared_ptr<const VisualEffectResourceData> Data;
    /// In game time.
    Seconds StartTimestamp{0};
    /// In world space.
    Vec2 Position{0};
    /// Only kept: an effect has the colours of its template.
    keeneye::Color Color = kClear;

    void Init(int uid, Vec2 position, std::shared_ptr<const VisualEffectResourceData> data, keeneye::Color color,
              float angle = 0);
    /// At once, without a word to the manager.
    void RemoveEffect() { Root().Destroy(); }
    /// Colours the particles to come.
    void SetColor(keeneye::Color color);

    bool HasExpired() const;
};

}  // namespace keeneye

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace keeneye {

class UIProfileIcon;

/// One cell of an avatar carousel. Towards the middle of the screen it grows, rises above its neighbours and
/// reports itself as selected.
class UIProfileIconElement final : public Component {
public:
    static constexpr float SCALE_MIN_VALUE = 1, SCALE_MAX_VALUE = 1.7f;

    void Initialize(int id, std::function<void(UIProfileIconElement&)> onSelect, std::string resourceID,
                    int orderInLayerOnSelect = 0);
    void SetIconSprite(SpritePtr sprite);
    /// Rises no more, as when the carousel goes beneath what follows it.
    void StayInLine();

    int ID() const { return _id; }
    const std::string& ResourceID() const { return _resourceId; }

protected:
    void Build() override;
    void Start() override { _initialSize = Root().Size; }
    void Update() override;

private:
    Ref<UIProfileIcon> _icon;
    int _id = 0;
    std::string _resourceId;
    std::function<void(UIProfileIconElement&)> _onSelect;
    int _orderInLayerOnSelect = 0;
    Vec2 _initialSize{0};
    std::optional<Vec2> _lastPosition;
};

}  // namespace keeneye

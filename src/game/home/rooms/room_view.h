#pragma once

#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "game/data/room_data.h"

namespace keeneye {

class ClosedRoomShade;
class GiftAnimation;
class GiftView;

/// A room of the home: its girls, the presents that they have been given and its music, or a lock over it.
class RoomView final : public Component {
public:
    void Initialize(const RoomData& roomData);
    /// Shows a new present in the middle of the screen and flies it to its place. Start it on this view.
    Routine AnimateGift(int girlId, int giftId);

    const RoomData& CashedRoomData() const { return _roomData; }
    const std::vector<GiftView*>& GetGiftsView() const { return _gifts; }
    const std::vector<Node*>& GetGirlsTransform() const { return _girlsTransforms; }
    Node& GetTransform() const { return Root(); }
    void Dispose() { Root().Destroy(); }

protected:
    void Build() override;

private:
    void SetUpGirl(int girlId, std::size_t place);
    void PlayMusic() const;
    GiftView* FindGift(int girlId, int giftId) const;

    Vec2 _backdropSize{0};
    std::vector<Node*> _girlsTransforms;
    std::vector<GiftView*> _gifts;
    Ref<GiftAnimation> _giftAnimation;
    Ref<ClosedRoomShade> _lock;
    RoomData _roomData;
};

}  // namespace keeneye

#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace keeneye {

class LocalizedText;

/// Darkens a room that the player has not opened yet, and says how to open it.
class ClosedRoomShade final : public Component {
public:
    void SetRoomName(std::string_view key);

protected:
    void Build() override;

private:
    Ref<LocalizedText> _roomName, _messageTxt;
};

}  // namespace keeneye

/*
 * Lays a translucent cover with rays, a lock and two texts over a room. The message is set once in
 * Build.
 */
#include "game/home/rooms/closed_room_shade.h"

#include "game/ui/kit/kit.h"

namespace keeneye {

void ClosedRoomShade::Build() {
    Root().AddComponent<Shape>(kit::Night.Bottom.WithAlpha(0.62f));
    kit::Rays(Root(), At(0, 130), 620, kit::kGold.WithAlpha(0.25f));
    kit::Icon(Root(), "lock", At(0, 140), 220);
    _roomName = kit::Text(Root(), "room_name", At(0, -50), {1100, 110}, kit::Light(84, kit::Night.Lip));
    _messageTxt = kit::Text(Root(), "message", At(0, -175), {1000, 130}, kit::Light(44, kit::Night.Lip).Wrapped(),
                            "room_locked_description");
}

// Takes a localization key, not a finished name, and needs the text that Build makes.
void ClosedRoomShade::SetRoomName(std::string_view key) {
    _roomName->SetLocalizationKey(key);
}

}  // namespace keeneye

#include "game/data/user_data.h"

#include "game/data/avatar_download.h"
#include "game/frame/async_util.h"
#include "game/frame/entry.h"
#include "game/frame/resource_manager.h"

namespace keeneye {

void UserData::SetIconID(std::string id) {
    _iconId = std::move(id);
    if (!IsAvatarAddress(_iconId)) {
        SetIconSprite(_iconId.empty() ? nullptr : Entry::Resources().GetResource<Sprite>(_iconId));
        return;
    }
    // The old picture stays until the new one is there, in a holder that earlier copies do not share.
    SetIconSprite(IconSprite(), IconLoaded());
    AsyncUtil::Execute(DownloadAvatar(_iconId, [picture = _picture](SpritePtr sprite) {
        if (sprite) *picture = {std::move(sprite), true};
    }));
}

void UserData::SetIconSprite(SpritePtr sprite, bool loaded) {
    _picture = std::make_shared<Picture>(Picture{std::move(sprite), loaded});
}

}  // namespace keeneye

#include "game/data/avatar_download.h"

#include "engine/draw/texture.h"
#include "engine/routine/web_request.h"
#include "game/frame/entry.h"
#include "platform/settings.h"

namespace keeneye {
namespace {

constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
/// In pixels. A small file can still unpack to a huge picture.
constexpr int kMaxSide = 2048;

SpritePtr ToSprite(std::string name, HttpResponse answer) {
    if (answer.Failed()) return nullptr;
    SpritePtr sprite = SpriteFromFile(std::move(name), std::move(answer.body));
    return sprite && sprite->Pixels->Width() <= kMaxSide && sprite->Pixels->Height() <= kMaxSide ? sprite : nullptr;
}

}  // namespace

bool IsAvatarAddress(std::string_view id) {
    // Ids come from other players: one that merely mentions the host could send the game anywhere.
    const std::string hostAndSlash = Entry::Settings().socialPictureHost + "/";
    return id.starts_with("https://" + hostAndSlash) || id.starts_with("http://" + hostAndSlash);
}

std::string SocialAvatarId(std::string_view userId) {
    return Entry::Settings().socialGraphUrl + std::string(userId) + "/";
}

Routine DownloadAvatar(std::string id, std::function<void(SpritePtr)> onDone, std::string suffix) {
    SpritePtr sprite;
    if (IsAvatarAddress(id) || id.starts_with(Entry::Settings().socialGraphUrl)) {
        sprite = ToSprite(id, co_await WebRequest({.url = id + suffix, .maxAnswerBytes = kMaxFileBytes}));
    }
    onDone(std::move(sprite));
}

}  // namespace keeneye

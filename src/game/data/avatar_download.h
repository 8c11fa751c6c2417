#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/draw/sprite.h"
#include "engine/routine/routine.h"

namespace keeneye {

/// True when the avatar id is the address of a picture on the configured picture host.
bool IsAvatarAddress(std::string_view id);

/// The avatar id that stands for a social-network user's picture.
std::string SocialAvatarId(std::string_view userId);

/// Downloads the picture of an avatar id and hands it to `onDone`. It hands over null, without a message, when the
/// id names no picture on the picture host, the download fails, or the answer is too large or no picture.
/// `suffix` follows the id in the address, and chooses the size.
Routine DownloadAvatar(std::string id, std::function<void(SpritePtr)> onDone,
                       std::string suffix = "picture?type=large");

}  // namespace keeneye

#pragma once

#include <string>
#include <string_view>

#include "game/ui/localized_text.h"

namespace keeneye {

/// How a player is named on screen. A player who has chosen no nickname goes by the text of `keyWhenNone` in the
/// current language, cased as `letterCase` says; a nickname of their own is shown as it was chosen.
std::string ShownNickname(std::string_view nickname, std::string_view keyWhenNone,
                          LocalizedTextType letterCase = LocalizedTextType::None);

/// How a rival from the server is named on screen: with no controls of direction, which could turn the name or the
/// text around it, and as a player who has chosen no nickname when nothing of the name would show.
std::string ShownRivalNickname(std::string_view nickname);

}  // namespace keeneye

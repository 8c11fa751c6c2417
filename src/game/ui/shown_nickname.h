#pragma once

#include <string>
#include <string_view>

#include "game/ui/localized_text.h"

namespace keeneye {

/// How a player is named on screen. A player who has chosen no nickname goes by the text of `keyWhenNone` in the
/// current language, cased as `letterCase` says; a nickname of their own is shown as it was chosen.
std::string ShownNickname(std::string_view nickname, std::string_view keyWhenNone,
                          LocalizedTextType letterCase = LocalizedTextType::None);

}  // namespace keeneye

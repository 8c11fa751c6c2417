#include "game/ui/shown_nickname.h"

#include <algorithm>

#include "engine/core/unicode.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"

namespace keeneye {

std::string ShownNickname(std::string_view nickname, std::string_view keyWhenNone, LocalizedTextType letterCase) {
    if (!nickname.empty()) return std::string(nickname);
    return Cased(Entry::Locale().Get(std::string(keyWhenNone)), letterCase);
}

std::string ShownRivalNickname(std::string_view nickname) {
    std::string shown = unicode::WithoutDirectionControls(nickname);
    // A name of spaces, joiners and the like would leave the card blank.
    const bool blank = std::ranges::none_of(unicode::Decode(shown), unicode::IsDrawn);
    return blank ? ShownNickname("", "nickname") : shown;
}

}  // namespace keeneye

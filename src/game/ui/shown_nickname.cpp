#include "game/ui/shown_nickname.h"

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
    return unicode::IsBlank(shown) ? ShownNickname("", "nickname") : shown;
}

}  // namespace keeneye

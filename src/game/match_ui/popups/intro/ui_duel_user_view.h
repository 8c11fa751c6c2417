#pragma once

#include "engine/scene/node.h"

namespace keeneye {

class LocalizedText;
class UIProfileIcon;
class UserData;
namespace kit {
struct Palette;
}

/// One player's card in the intro of a match.
class UIDuelUserView final : public Component {
public:
    /// `roleKey` is the caption under the name.
    UIDuelUserView(const kit::Palette& palette, const char* roleKey) : _palette(palette), _roleKey(roleKey) {}

    void Initialize(const UserData& data, bool isBot);

protected:
    void Build() override;

private:
    const kit::Palette& _palette;
    const char* _roleKey;
    Ref<LocalizedText> _playerName;
    Ref<UIProfileIcon> _playerAvatar;
};

}  // namespace keeneye

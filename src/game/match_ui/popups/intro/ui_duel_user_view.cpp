/*
 * Builds a duel participant's card, with a glow, an avatar, a nickname and a role caption, and
 * fills in the user's data later. The palette and the role key are read during the build, so they
 * must be set before it.
 */
#include "game/match_ui/popups/intro/ui_duel_user_view.h"

#include "game/data/user_data.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/ui_profile_icon.h"

namespace keeneye {

void UIDuelUserView::Build() {
    Root().Size = {400, 470};
    Root().AddComponent<kit::Plate>(_palette);
    kit::Icon(Root(), "glow", At(0, 66), 400).Tint = kWhite.WithAlpha(0.5f);
    _playerAvatar = Root().Add<UIProfileIcon>("avatar", At(0, 66), Vec2(280));
    // A long nickname is shortened to stay within the 400 wide card.
    _playerName = kit::Text(Root(), "nickname", At(0, -120), {360, 76}, kit::On(_palette, 56).Shortened());
    Node& role = Root().Add<Shape>("role", At(0, -186), {240, 50}, _palette.Lip.WithAlpha(0.7f), kRound);
    kit::Text(role, "caption", Stretch(20, 0, 20, 0), {}, kit::Light(32), _roleKey);
}

void UIDuelUserView::Initialize(const UserData& data, bool isBot) {
    _playerAvatar->Initialize(data, isBot);
    _playerName->SetText(data.Nickname);
}

}  // namespace keeneye

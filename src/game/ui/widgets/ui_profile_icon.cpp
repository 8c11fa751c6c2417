/*
 * Builds a round picture over a ring and a shadow, and picks the picture's source from an id. The
 * overloads and `ShowPlayer` all end in the `Initialize` that takes an id, which uses a loaded
 * sprite, starts a download or looks up a built-in one. Each way ends in `SetSprite`.
 */
#include "game/ui/widgets/ui_profile_icon.h"

#include "game/data/avatar_download.h"
#include "game/data/content.h"
#include "game/data/user_data.h"
#include "game/frame/entry.h"
#include "game/server/facebook_manager.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

constexpr float kRingShare = 0.045f;

}  // namespace

void UIProfileIcon::Build() {
    Root().Add<Shape>("shadow", Stretch(0, 4, 0, -4), {}, kBlack.WithAlpha(0.16f), kRound);
    Root().Add<Shape>("ring", Stretch(), {}, kWhite, kRound);
    _image = Root().Add<Image>("picture", Stretch());
    _image->CornerRadius = kRound;
}

void UIProfileIcon::LateUpdate() {
    // The size is relative to the stretched anchors: a node 100 wide gives -9, which leaves 4.5 of
    // ring on each side. Set every frame, as the node may be resized.
    _image->Root().Size = -2 * kRingShare * Root().LocalRect().Size();
}

void UIProfileIcon::Initialize(const std::string& resourceID, bool isEnemy, SpritePtr iconSprite, bool iconLoaded) {
    // A download still running for an earlier id would otherwise replace the new picture when it
    // arrives.
    _download.Stop();
    const bool ownPicture = !isEnemy && resourceID == "icon_element_1" && Entry::FB().LoggedIn();
    if (ownPicture || IsAvatarAddress(resourceID)) {
        // Loaded but null keeps the present picture and starts no download.
        if (iconLoaded) return SetSprite(std::move(iconSprite));
        _download = StartRoutine(DownloadAvatar(ownPicture ? SocialAvatarId(Entry::FB().UserId()) : resourceID,
                                                [this](SpritePtr picture) { SetSprite(std::move(picture)); }));
    } else if (resourceID.find("icon_element_") != std::string::npos) {
        SetSprite(kit::SpriteOf(resourceID));
    }
}

void UIProfileIcon::Initialize(const UserData& user, bool isEnemy) {
    Initialize(user.IconID(), isEnemy, user.IconSprite(), user.IconLoaded());
}

void UIProfileIcon::ShowPlayer() {
    const ProfileData& profile = Entry::Content().Profile;
    Initialize(profile.Icon, false, profile.IconSprite, profile.IconLoaded);
}

void UIProfileIcon::SetSprite(SpritePtr sprite) {
    if (sprite) _image->Sprite = std::move(sprite);
}

const SpritePtr& UIProfileIcon::Sprite() const {
    return _image->Sprite;
}

}  // namespace keeneye

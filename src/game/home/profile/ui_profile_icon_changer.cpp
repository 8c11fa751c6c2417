/*
 * Runs the popup where a player picks an avatar and edits the nickname. Both choices are held in
 * members, `_currentProifleIcon` and `_nickname`, until `Save` sends them together. The carousel
 * scrolls by pointer events that are passed on to the scroll view, and after a drag it glides to
 * the selected avatar.
 */
#include "game/home/profile/ui_profile_icon_changer.h"

#include "engine/core/unicode.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/media/sound_manager.h"
#include "game/server/server_manager.h"
#include "game/ui/buttons.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/widgets/gestures.h"
#include "game/ui/widgets/ui_profile_icon_element.h"

namespace keeneye {
namespace {

constexpr Seconds kSnapTime{0.5};
/// The avatar in the middle is drawn this far above the popup.
constexpr int kSelectionLift = 100;

}  // namespace

void UIProfileIconChanger::OnInit() {
    // Comes first, as `BindNickname` fills the field from it. Without popup data `_nickname` stays
    // unset.
    if (const auto* data = FindData<IconChangerPopupData>()) _nickname = data->Nickname;
    BindNickname();
    FillCarousel();
    BindDrags();
    _saveButton->Initialize("tap_click", [this] { Save(); });
    _closeButton->Initialize("tap_click", [this] { OnCancel(); });
}

void UIProfileIconChanger::BindNickname() {
    _nicknameField->OnEndEdit.Subscribe(*this, [this](const std::string& typed) { TakeNickname(typed); });
    // What would be cut when saved is not taken in the first place.
    _nicknameField->CharacterLimit = MAX_NICK_LENGTH;
    const std::string nickname = _nickname.value_or("");
    if (!unicode::IsBlank(nickname)) return _nicknameField->SetText(nickname);

    _nicknameField->SetText(Format("{0} ({1})", nickname, Entry::Locale().Get("you_label")));
    // The hint makes way for the first edit, or it would become part of the name.
    _nicknameField->OnBeginEdit.Subscribe(*this, [this] {
        _nicknameField->OnBeginEdit.Unsubscribe(*this);
        _nicknameField->SetText({});
    });
}

// Blank input is ignored, so the last accepted name remains the one to be saved. The accepted text
// is written back to the field, which then shows just what `Save` will send.
void UIProfileIconChanger::TakeNickname(const std::string& typed) {
    const std::string nickname = unicode::Truncate(typed, MAX_NICK_LENGTH);
    if (unicode::IsBlank(nickname)) return;
    _nickname = nickname;
    _nicknameField->SetText(nickname);
}

void UIProfileIconChanger::FillCarousel() {
    const int count = Entry::Content().Balance.IconsMaxCount;
    if (count < 2) Entry::LogFormat(LogErrorType::Warning, "There are only {0} avatars to choose from", count);

    // The cells share this callback, and the loop also calls it for the avatar in the profile. If
    // none matches, nothing is selected here.
    const auto select = [this](UIProfileIconElement& cell) { _currentProifleIcon = cell; };
    for (int id = 1; id <= count; ++id) {
        const std::string resourceId = Format("icon_element_{0}", id);
        auto& cell = _mainContent->Root().Add<UIProfileIconElement>(resourceId, {}, Vec2(kCellSize));
        cell.Initialize(id, select, resourceId, Root().SortingOrder.value_or(0) + kSelectionLift);
        if (resourceId == Entry::Content().Profile.Icon) select(cell);
    }
    // The scroll view is one pitch wide, so 5 avatars give a content of 1750 and offsets from 0 to
    // 1400. The offset is set last, once the content has its width and the cells have their
    // places.
    _content->Size.x = static_cast<float>(count) * kCellPitch;
    _mainContent->Rebuild();
    _rect->SetOffset(OffsetOfSelection());
}

void UIProfileIconChanger::BindDrags() {
    _handler->Initialize({
        .OnBeginDrag =
            [this](const PointerEvent& event) {
                Entry::Sound().PlaySound("slide");
                // A glide that is still running would go on setting the offset against the finger.
                _snap.Kill();
                _rect->OnBeginDrag(event);
            },
        .OnDrag = [this](const PointerEvent& event) { _rect->OnDrag(event); },
        .OnEndDrag =
            [this](const PointerEvent& event) {
                _rect->OnEndDrag(event);
                // The scroll view finishes its own drag first, so the glide starts from the offset
                // it was left at. The target is the avatar selected at the moment of release.
                _snap = tween::Value(*_rect, _rect->Offset(), OffsetOfSelection(), kSnapTime,
                                     [this](float offset) { _rect->SetOffset(offset); });
            },
    });
}

// IDs start at 1, so the first avatar is at 0 and the third at 2 × 350 = 700. With no selection
// the carousel rests on the first.
float UIProfileIconChanger::OffsetOfSelection() const {
    return _currentProifleIcon ? static_cast<float>(_currentProifleIcon->ID() - 1) * kCellPitch : 0;
}

void UIProfileIconChanger::Save() {
    // With no avatar selected, no icon is passed instead of a made-up one. The popup confirms only
    // from the success callback.
    const auto icon = _currentProifleIcon ? std::optional(_currentProifleIcon->ResourceID()) : std::nullopt;
    Entry::Server().ChangeProfileData(icon, _nickname, Guarded([this] { OnConfirm(); }), kConnectionFailure);
}

}  // namespace keeneye

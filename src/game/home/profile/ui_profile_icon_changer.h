#pragma once

#include <optional>
#include <string>

#include "engine/tween/tween.h"
#include "game/ui/ui_base_popup.h"

namespace keeneye {

class InputField;
class LayoutGroup;
class PelboEventHandler;
class ScrollView;
class SimpleButton;
class UIProfileIconElement;

struct IconChangerPopupData {
    std::string Nickname;
    std::string CurrentIconId;
};

/// Lets the player pick an avatar from a carousel and type a nickname. It closes when the server has taken both.
class UIProfileIconChanger final : public UIBasePopup {
public:
    /// In UTF-16 units.
    static constexpr int MAX_NICK_LENGTH = 12;

protected:
    void Build() override;
    void OnInit() override;

private:
    /// From one avatar to the next. The scroll view is just as wide, so a whole number of these centres one.
    static constexpr float kCellPitch = 350;
    static constexpr float kCellSize = 250;

    void BindNickname();
    void TakeNickname(const std::string& typed);
    void FillCarousel();
    void BindDrags();
    float OffsetOfSelection() const;
    void Save();

    Ref<ScrollView> _rect;
    Ref<PelboEventHandler> _handler;
    Ref<SimpleButton> _closeButton, _saveButton;
    Ref<InputField> _nicknameField;
    Ref<LayoutGroup> _mainContent;
    Ref<Node> _content;
    Ref<UIProfileIconElement> _currentProifleIcon;
    std::optional<std::string> _nickname;
    Tween _snap;
};

}  // namespace keeneye

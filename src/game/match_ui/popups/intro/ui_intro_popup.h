#pragma once

#include <string_view>
#include <vector>

#include "game/match_ui/popups/ui_announcement_popup.h"

namespace keeneye {

class LocalizedText;
class UIDuelUserView;
class UIPictureRows;
class UIStartCountdown;
struct LevelStaticData;
namespace kit {
struct Palette;
}

/// The opening of a match: who meets whom, on what, and a countdown at whose end it confirms itself.
class UIIntroPopup : public UIAnnouncementPopup {
public:
    void OnClose() override {}

protected:
    /// It fades in.
    void Appear() override;
    /// All but the cards.
    void BuildStage(std::string_view titleKey);
    UIDuelUserView& AddCard(std::string name, float x, const kit::Palette& palette, const char* roleKey);
    void AddVersus(float x, float scale);

    /// Fills in all but the opponents, and starts the countdown. `differences` has a count for each picture.
    void Announce(const LevelStaticData& level, const std::vector<int>& differences);

    Ref<UIDuelUserView> _player;

private:
    Routine CountDownAndConfirm();

    Ref<LocalizedText> _pictureConditionText, _differencesConditionText;
    Ref<UIPictureRows> _stageProgresses;
    Ref<UIStartCountdown> _countdown;
    Ref<Node> _back, _rareBack;
};

class UIDuelPopup final : public UIIntroPopup {
protected:
    void Build() override;
    void OnInit() override;

private:
    Ref<UIDuelUserView> _opponent;
};

class UIDropoutPopup final : public UIIntroPopup {
protected:
    void Build() override;
    void OnInit() override;

private:
    Ref<UIDuelUserView> _opponent1, _opponent2;
};

}  // namespace keeneye

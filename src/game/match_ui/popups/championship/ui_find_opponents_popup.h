#pragma once

#include <array>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/routine/routine.h"
#include "game/match_ui/popups/ui_announcement_popup.h"

namespace keeneye {

class LocalizedText;
class UIProfileIconElement;

/// The search for opponents, staged as a reel of faces that slows down and stops on theirs. It confirms itself.
class UIFindOpponentsPopup final : public UIAnnouncementPopup {
public:
    void Hide() override;

protected:
    void Build() override;
    void OnInit() override;

private:
    static constexpr int kIconsInCycle = 10;
    static constexpr float kCellSpacing = 240;
    /// The cells that the first and the second opponent appear in.
    static constexpr std::array kOpponentCells{19, 18};
    /// A pass takes the strip from `kNewValue` to `kOldValue`, where the first opponent's cell is in the middle.
    static constexpr float kOldValue = -kCellSpacing * kOpponentCells[0];
    static constexpr float kNewValue = kOldValue + kCellSpacing * kIconsInCycle;

    void CreateCells();
    void DealFaces();
    void PlaceOpponents();
    Routine Spin();
    Routine EndSpin();
    bool IsDropout() const;

    Ref<Node> _mainContent;
    Ref<Node> _spotlight;
    Ref<LocalizedText> _searchingOpponentsText, _titleText;
    std::array<Ref<LocalizedText>, 2> _opponentTexts;
    std::vector<Ref<UIProfileIconElement>> _icons;
    std::vector<SpritePtr> _faces;
};

}  // namespace keeneye

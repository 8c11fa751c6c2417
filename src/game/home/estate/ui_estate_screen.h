#pragma once

#include <vector>

#include "game/data/vanity_data.h"
#include "game/ui/ui_base_controller.h"

namespace keeneye {

class ComicsCharacter;
class GoldenTree;
class LocalizedText;
class SimpleButton;
class UIBasePopup;
class Vanity;

/// Opens the estate.
class UIEstateScreenController final : public UIBaseController {
protected:
    void InitWindow(Node& window) override;
};

/// The player's estate: its items, which stars improve, the golden tree, and the neighbour with a story to tell.
class UIEstateScreen final : public UIBaseWindow<UIEstateScreenController> {
public:
    void Initialize(UIEstateScreenController* controller) override;
    void Refresh() override;
    void ShowPreviousWindow() override;

protected:
    void Build() override;
    void OnDestroy() override;

private:
    void OfferUpgrade(Vanity& item);
    void ShowList();
    void Upgrade(Vanity& item);
    void EndUpgrade();
    void PickGold();
    void TellStory();

    std::vector<Ref<Vanity>> _items;
    Ref<GoldenTree> _goldenTree;
    Ref<ComicsCharacter> _comicsCharacter;
    Ref<SimpleButton> _backButton, _listButton;
    Ref<LocalizedText> _stars, _coins;
    /// The list of items that this screen opened last.
    Ref<UIBasePopup> _list;
    /// From the request to the end of the animation. The input is locked meanwhile.
    Ref<Vanity> _upgrading;
    /// Coins that were picked and that the server has not answered for yet.
    int _goldUnderWay = 0;
};

}  // namespace keeneye

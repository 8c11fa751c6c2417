/*
 * Presents the next grade of a tapped item with its price, or a note that the item is complete.
 * OnInit takes the item from the popup's data, places the popup by it and fills the labels;
 * ShowSecondCondition adds a requirement on another item. Nothing is bought here, as confirming
 * only reports back to whoever opened the popup.
 */
#include "game/home/estate/ui_vanity_popup.h"

#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/home/estate/vanity_grades.h"
#include "game/ui/kit/kit.h"

namespace keeneye {

void UIVanityPopup::OnInit() {
    _closeButton->Initialize("close_window", [this] { OnCancel(); });
    _buyButton->Initialize("tap_click", [this] { OnConfirm(); });

    _vanity = Data<Ref<Vanity>>();
    // An item without data makes value() throw, so the popup may only be opened for one that has
    // it.
    _vanityData = _vanity->VanityData().value();
    _popupTransform->Position = _vanity->PopupOffset;
    for (const auto& [arrow, direction] : _directions) arrow->SetActive(direction == _vanity->GetDirection());

    const VanityGrade* shown = FindGrade(_vanityData, _vanityData.CurrentGradeLevel);
    const VanityGrade* next = NextGrade(_vanityData);
    const int owned = OwnedGradeCount(_vanityData);
    _vanityName->SetText(Entry::Locale().Get(shown ? shown->Title : _vanityData.Title) +
                         Format(" {0}/{1}", owned, static_cast<int>(_vanityData.Grades.size())));
    // The level is the one on offer: with 2 of 5 grades owned it is 3, and with all 5 owned it
    // stays 5.
    _upgradeLevel->SetText(Format("{0} {1}", next ? owned + 1 : owned, Entry::Locale().Get("level_label")));
    _vanityIcon->Sprite = IconOfGrade(next ? next : shown);
    _upgradeTransform->SetActive(next != nullptr);
    _maxUpgradeText->SetActive(!next);
    if (!next) return;

    _starsCount->SetText(StarCostText(*next));
    // The button only changes colour. A tap still confirms, and the estate screen then explains
    // the refusal.
    if (!HasStarsFor(*next)) kit::Recolor(*_buyButton, kit::Grey);
    ShowSecondCondition(*next);
}

void UIVanityPopup::ShowSecondCondition(const VanityGrade& next) {
    _secondCondition->SetActive(next.GradeCosts.size() > 1);
    const VanityGradeCost* cost = FindCost(next, VanityGradeCostType::VanityLevels);
    const VanityData* required = cost ? RequiredItem(*cost) : nullptr;
    if (!required) return;

    const int level = OwnedGradeCount(*required);
    _secondConditionTitle->SetLocalizationKey(required->Title);
    _secondConditionCurrentCount->SetText(std::to_string(level));
    // The count turns green once the requirement is met: 3 of 3 is green, 2 of 3 red. The estate
    // screen compares the same two numbers before it asks the server, so both must keep the same
    // rule.
    _secondConditionCurrentCount->Text().Tint = level >= cost->Value ? kit::Green.Lip : kit::Red.Bottom;
    _secondConditionMaxCount->SetText(std::to_string(cost->Value));
}

}  // namespace keeneye

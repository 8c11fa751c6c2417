#include "game/home/estate/ui_estate_screen.h"

#include "game/comics/comics_manager.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/home/estate/comics_character.h"
#include "game/home/estate/golden_tree.h"
#include "game/home/estate/ui_vanity_list_popup.h"
#include "game/home/estate/vanity.h"
#include "game/home/estate/vanity_grades.h"
#include "game/home/main/ui_main_screen_controller.h"
#include "game/server/server_manager.h"
#include "game/ui/localized_text.h"
#include "game/ui/popup_weights.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "game/ui/widgets/take_reward.h"

namespace keeneye {
namespace {

int OwnedGrades(VanityType type) {
    const VanityData* item = Entry::Content().FindVanity(type);
    return item ? OwnedGradeCount(*item) : 0;
}

/// The key of the text that says why the server will not sell the item's next grade, as far as the profile tells.
const char* KnownRefusal(VanityType type) {
    const VanityData* item = Entry::Content().FindVanity(type);
    if (const VanityGrade* next = item ? NextGrade(*item) : nullptr) {
        if (!HasStarsFor(*next)) return "estate_needs_stars";
        const VanityGradeCost* cost = FindCost(*next, VanityGradeCostType::VanityLevels);
        const VanityData* required = cost ? RequiredItem(*cost) : nullptr;
        if (required && OwnedGradeCount(*required) < cost->Value) return "estate_needs_item";
    }
    return nullptr;
}

const char* ReasonForRefusal(VanityType type) {
    const char* known = KnownRefusal(type);
    return known ? known : "estate_upgrade_failed";
}

}  // namespace

void UIEstateScreenController::InitWindow(Node& window) {
    window.Get<UIEstateScreen>()->Initialize(this);
}

void UIEstateScreen::Initialize(UIEstateScreenController* controller) {
    UIBaseWindow::Initialize(controller);
    _backButton->Initialize("tap_click", [this] { ShowPreviousWindow(); });
    _listButton->Initialize("tap_click", [this] { ShowList(); });
    for (const auto& item : _items) item->Initialize([this](Vanity& tapped) { OfferUpgrade(tapped); });
    _goldenTree->Init([this] { PickGold(); });
    _comicsCharacter->Initialize([this] { TellStory(); });
    Refresh();
}

void UIEstateScreen::Refresh() {
    const ProfileData& profile = Entry::Content().Profile;
    _stars->SetText(std::to_string(profile.Stars));
    _coins->SetText(std::to_string(profile.Coins));
    _comicsCharacter->Refresh();
    // A coin on its way shows as picked until its answer. After a lost answer only the profile tells.
    if (_goldUnderWay == 0) _goldenTree->SetSkin(profile.GoldOnTree);
}

void UIEstateScreen::ShowPreviousWindow() {
    Entry::UI().GetWindow<UIMainScreenController>();
}

void UIEstateScreen::OnDestroy() {
    if (_upgrading) Entry::UI().Lock(false);
}

void UIEstateScreen::OfferUpgrade(Vanity& item) {
    const Ref<Vanity> offered = item;
    // The tap has hidden the item's pointer, which a refresh brings back.
    Entry::Popups().ShowPopup(UIpopupType::VANITY_POPUP, offered, weight::kOrdinary,
                              Guarded([this, offered](UIBasePopup&) { Upgrade(*offered); }),
                              Guarded([offered](UIBasePopup&) { offered->Refresh(); }));
}

void UIEstateScreen::ShowList() {
    const ImproveVanityCallback improve = Guarded([this](const VanityData& data) {
        const VanityType type = data.Id;
        // What cannot be bought is said over the list, which stays for another choice.
        if (const char* refusal = KnownRefusal(type)) return static_cast<void>(ShowWarning({"warning_label", refusal}));
        // The list makes way for the animation.
        if (_list) _list->Close();
        for (const auto& item : _items) {
            if (item->VanityType == type) Upgrade(*item);
        }
    });
    _list = Entry::Popups().ShowPopup(UIpopupType::VANITY_LIST_POPUP, improve);
}

void UIEstateScreen::Upgrade(Vanity& item) {
    // Asking the server for what the profile already shows it will refuse would only take the player's time.
    if (const char* refusal = KnownRefusal(item.VanityType)) {
        item.Refresh();
        return static_cast<void>(ShowWarning({"warning_label", refusal}));
    }
    _upgrading = item;
    Entry::UI().Lock(true);
    item.LockInteractable(true);
    item.Refresh();
    // The new look waits for the middle of the animation.
    item.LockRefresh(true);

    const VanityType type = item.VanityType;
    const auto showNewLook = [&item] {
        item.LockRefresh(false);
        item.Refresh();
    };
    const auto onAnswer = [this, &item, type, showNewLook, owned = OwnedGrades(type)] {
        if (OwnedGrades(type) > owned) return item.PlayUpgradeAnimation([this] { EndUpgrade(); }, showNewLook);
        EndUpgrade();
        ShowWarning({"warning_label", ReasonForRefusal(type)});
    };
    Entry::Server().UpgradeVanity(type, Guarded(onAnswer), Guarded([this] {
                                      EndUpgrade();
                                      ShowWarning(kConnectionFailure);
                                  }));
}

void UIEstateScreen::EndUpgrade() {
    Entry::UI().Lock(false);
    if (const Ref<Vanity> item = std::exchange(_upgrading, nullptr)) {
        item->LockRefresh(false);
        item->LockInteractable(false);
        item->Refresh();
    }
}

void UIEstateScreen::PickGold() {
    // Quick taps must not ask for more coins than hang there.
    if (_goldUnderWay >= Entry::Content().Profile.GoldOnTree) return;
    ++_goldUnderWay;
    const auto settle = [this](Action then) {
        return Guarded([this, then = std::move(then)] {
            --_goldUnderWay;
            _goldenTree->Refresh();
            then();
        });
    };
    const auto flyCoin = [this] { LaunchCoin(_goldenTree->Root().WorldPosition(), *_coins); };
    Entry::Server().GetTreeGold(settle(flyCoin), settle(kConnectionFailure));
}

void UIEstateScreen::TellStory() {
    const std::optional<int> story = FirstWaitingStory();
    if (!story) return;
    Entry::Comics().StartComics(*story, nullptr,
                                [id = *story] { Entry::Server().WatchComics(id, nullptr, kConnectionFailure); });
}

}  // namespace keeneye

/*
 * Binds the keys by which the rest of the game asks for a screen, popup or template component to
 * the C++ class that implements it. Three tables are filled in turn: screens pair a controller
 * with its view, popups go by an enum value, and components go by a text name. One public function
 * runs all three against the shared managers and the engine. Nothing is opened here.
 */
#include "game/catalog.h"

#include "engine/assets/component_types.h"
#include "engine/engine.h"
#include "game/ads/ui_ads_popup.h"
#include "game/comics/ui_comics_popup.h"
#include "game/frame/entry.h"
#include "game/frame/ui_splash_screen.h"
#include "game/home/estate/pet_animator.h"
#include "game/home/estate/ui_estate_screen.h"
#include "game/home/estate/ui_vanity_list_popup.h"
#include "game/home/estate/ui_vanity_popup.h"
#include "game/home/estate/vanity.h"
#include "game/home/estate/vanity_animation_holder.h"
#include "game/home/feedback/ui_feedback_popup.h"
#include "game/home/feedback/ui_rate_us_popup.h"
#include "game/home/gifts/ui_gifts_popup.h"
#include "game/home/league/ui_league_change_popup.h"
#include "game/home/league/ui_league_screen.h"
#include "game/home/main/ui_main_screen.h"
#include "game/home/moneybox/ui_moneybox_popup.h"
#include "game/home/profile/ui_profile_icon_changer.h"
#include "game/home/profile/ui_profile_popup.h"
#include "game/home/quests/ui_quests_popup.h"
#include "game/home/rooms/gift_view.h"
#include "game/home/rooms/girl_view.h"
#include "game/home/rooms/room_view.h"
#include "game/match_ui/popups/championship/ui_championship_popup.h"
#include "game/match_ui/popups/championship/ui_find_opponents_popup.h"
#include "game/match_ui/popups/game_result/ui_game_result_popup.h"
#include "game/match_ui/popups/intro/ui_intro_popup.h"
#include "game/match_ui/popups/offers/ui_payment_popup.h"
#include "game/match_ui/popups/offers/ui_wait_popup.h"
#include "game/match_ui/popups/round_result/ui_round_result_popup.h"
#include "game/match_ui/screen/picture/hint_effect.h"
#include "game/match_ui/screen/picture/ui_picture.h"
#include "game/match_ui/screen/ui_game_screen.h"
#include "game/media/effects/simple_effects.h"
#include "game/media/effects/ui_medal_conversion_effect.h"
#include "game/media/sound_source.h"
#include "game/media/visual_effect.h"
#include "game/shop/ui_promo_popup.h"
#include "game/shop/ui_shop_popup.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {
namespace {

// Each line names the controller first and its view second, then the view's path. All five screens
// use WhenHidden::Destroy, so state that must outlast a hidden screen should not be kept in its
// view.
void RegisterScreens(UIManager& ui) {
    ui.Register<UIEstateScreenController, UIEstateScreen>("Prefabs/UI/Screens/Estate", WhenHidden::Destroy);
    ui.Register<UISplashScreenController, UISplashScreen>("Prefabs/UI/Screens/Splash", WhenHidden::Destroy);
    ui.Register<UILeagueScreenController, UILeagueScreen>("Prefabs/UI/Screens/League", WhenHidden::Destroy);
    ui.Register<UIMainScreenController, UIMainScreen>("Prefabs/UI/Screens/Main", WhenHidden::Destroy);
    ui.Register<UIGameScreenController, UIGameScreen>("Prefabs/UI/Screens/Game", WhenHidden::Destroy);
}

// Callers name a popup only by its enum value, as StartComics does with COMICS, so this table
// decides which class they get. A new popup needs an enum value, a class and a line here. The
// class behind a value must also fit the data that its callers pass to ShowPopup, such as
// ComicsPopupData for COMICS.
void RegisterPopups(UIPopupManager& popups) {
    using enum UIpopupType;
    // The value, the class and the path need not match in wording: here CONNECTION_LOST opens
    // UINoConnectionPopup. Search by the enum value when tracing a popup.
    popups.Register<UINoConnectionPopup>(CONNECTION_LOST, "Prefabs/Popups/ConnectionLost");
    popups.Register<UIShopPopup>(SHOP, "Prefabs/Popups/Shop");
    popups.Register<UIPromoPopup>(PROMO, "Prefabs/Popups/Promo");
    popups.Register<UIAdsPopup>(ADS, "Prefabs/Popups/Ads");
    popups.Register<UIComicsPopup>(COMICS, "Prefabs/Popups/Comics");
    popups.Register<UIProfilePopup>(PROFILE_POPUP, "Prefabs/Popups/Profile");
    popups.Register<UIProfileIconChanger>(PROFILE_ICON_CHANGER, "Prefabs/Popups/ProfileIconChanger");
    popups.Register<UIRateUsPopup>(RATE_US, "Prefabs/Popups/RateUs");
    popups.Register<UIFeedbackPopup>(FEEDBACK, "Prefabs/Popups/Feedback");
    popups.Register<UILeagueChangePopup>(CHANGE_LEAGUE, "Prefabs/Popups/LeagueChange");
    popups.Register<UIVanityPopup>(VANITY_POPUP, "Prefabs/Popups/Vanity");
    popups.Register<UIVanityListPopup>(VANITY_LIST_POPUP, "Prefabs/Popups/VanityList");
    popups.Register<UIInformPopup>(INFORM, "Prefabs/Popups/Inform");
    // The same class as INFORM, under a second value and with a path of its own. A change to
    // UIInformPopup therefore affects both popups.
    popups.Register<UIInformPopup>(LEAVE_MATCH, "Prefabs/Popups/LeaveMatch");
    popups.Register<UIGiftsPopup>(GIFTS, "Prefabs/Popups/Gifts");
    popups.Register<UIMoneyboxPopup>(MONEYBOX, "Prefabs/Popups/Moneybox");
    popups.Register<UIQuestsPopup>(QUESTS, "Prefabs/Popups/Quests");
    popups.Register<UIWaitPopup>(WAIT_POPUP, "Prefabs/Popups/Wait");
    popups.Register<UIDuelPopup>(DUEL_POPUP, "Prefabs/Popups/Duel");
    popups.Register<UIDropoutPopup>(DROPOUT_POPUP, "Prefabs/Popups/Dropout");
    popups.Register<UIFindOpponentsPopup>(FIND_OPPONENTS_POPUP, "Prefabs/Popups/FindOpponents");
    popups.Register<UIChampionshipPopup>(CHAMPIONSHIP, "Prefabs/Popups/Championship");
    popups.Register<UIPenaltyPopup>(PENALTY_POPUP, "Prefabs/Popups/Penalty");
    // The enumerator is spelled without underscores, unlike its neighbours.
    popups.Register<UIPlayerBeatenPopup>(PLAYERBEATENPOPUP, "Prefabs/Popups/PlayerBeaten");
    popups.Register<UIRoundResultPopup>(ROUND_RESULT, "Prefabs/Popups/RoundResult");
    popups.Register<UIGameResultPopup>(GAME_RESULT, "Prefabs/Popups/GameResult");
}

/// What the templates of the content packs can name, besides the engine's components.
void RegisterComponents(ComponentTypes& types) {
    // The text is the key that content templates use, while the class is checked by the compiler.
    // When a class is renamed, keep its text as it is, or templates that already use the old name
    // no longer match.
    types.Register<AudioSourceWrapper>("AudioSourceWrapper");
    types.Register<RoomView>("RoomView");
    types.Register<GiftView>("GiftView");
    types.Register<GirlView>("GirlView");
    types.Register<UIPicture>("UIPicture");
    // UIPicture and UIDifference are registered separately, so a template can name either one by
    // itself.
    types.Register<UIDifference>("UIDifference");
    types.Register<HintEffect>("HintEffect");
    types.Register<Vanity>("Vanity");
    types.Register<VanityAnimationHolder>("VanityAnimationHolder");
    types.Register<PetAnimator>("PetAnimator");
    types.Register<VisualEffect>("VisualEffect");
    // Each effect has a name of its own besides the general VisualEffect, so a template picks the
    // exact class.
    types.Register<UICoinEffect>("UICoinEffect");
    types.Register<UIStarEffect>("UIStarEffect");
    types.Register<UIMedalEffect>("UIMedalEffect");
    types.Register<UIMedalConversionEffect>("UIMedalConversionEffect");
    types.Register<UIMissEffect>("UIMissEffect");
    types.Register<UIFireballEffect>("UIFireballEffect");
}

}  // namespace

// The UI manager, the popup manager and the current engine must all exist before this call, since
// each is fetched here. Call it before the first screen, popup or content template is asked for.
void RegisterCatalog() {
    RegisterScreens(Entry::UI());
    RegisterPopups(Entry::Popups());
    RegisterComponents(Engine::Current().ComponentTypes());
}

}  // namespace keeneye

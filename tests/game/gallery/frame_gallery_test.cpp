/*
 * Draws the shared parts of the interface outside any one screen: message popups, the loading
 * overlay, the widget kit, tooltips and effects. The messages go through Exhibit and so through
 * the languages. The kit and the effects are placed by hand at fixed spots, given time to settle
 * or play, and drawn in a single screenshot each, with no overlap check here.
 */
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "game/gallery/gallery.h"
#include "game/media/effects/reward_effects.h"
#include "game/media/visual_effect_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/toggle.h"
#include "game/ui/tooltips/tooltip_manager.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "game/ui/widgets/ui_profile_icon.h"

namespace keeneye {
namespace {

TEST(Gallery, MessagesAndTheLoadingOverlay) {
    GameDriver game;
    // `data` may be captured by reference although callers pass a temporary: Exhibit runs the
    // lambda only before it returns, while the temporary still lives.
    const auto exhibit = [&](const std::string& name, UIpopupType type, const InformPopupData& data) {
        Exhibit(game, name, [&] {
            Entry::Popups().ShowPopup(type, data);
            game.Advance(0.3s);
        });
    };
    exhibit("inform_warning", UIpopupType::INFORM, {InformPanel::Warning, "warning_label", "server_works_in_progress"});
    exhibit("leave_match", UIpopupType::LEAVE_MATCH, {InformPanel::Choice, "quit_label", "quit_description"});
    exhibit("connection_lost", UIpopupType::CONNECTION_LOST, {});
    Exhibit(game, "loading_overlay", [&] {
        Entry::UI().ShowLoadscreen();
        game.Advance(0.7s);
    });
}

TEST(Gallery, TheKitAndTooltips) {
    GameDriver game;
    Node& sheet = kit::Backdrop(Entry::UI().Root().AddChild("sheet", Stretch()));
    // The loop adds 220 before it places anything, so the five columns stand at x = -820, -600,
    // -380, -160 and 60.
    float x = -1040;
    for (const auto& palette : {kit::Green, kit::Yellow, kit::Blue, kit::Red, kit::Violet}) {
        kit::Button(sheet, "button", palette, At(x += 220, 440), {200, 96}, "ok_label");
        // Uses the x that the button has just moved on. The cast covers the sum before the integer
        // division, so -820 gives 220 / 220 = 1 and 60 gives 1100 / 220 = 5: the avatars are
        // icon_element_1 to icon_element_5.
        sheet.Add<UIProfileIcon>("avatar", At(x, 270), Vec2(128))
            .Initialize(Format("icon_element_{0}", static_cast<int>(x + 1040) / 220));
    }
    kit::Tile(sheet, "tile", At(-820, 90), "calendar", "duel_label");
    kit::IconButton(sheet, "gear", kit::Blue, At(-640, 90), 96, "gear");
    kit::Counter(sheet, "coins", "coin", At(-400, 90), 240).SetText("1250");
    kit::Button(sheet, "off", kit::Green, At(-100, 90), {240, 96}, "no_label").SetInteractable(false);
    kit::Input(sheet, "input", At(-640, -70), {480, 84}, "your_nickname");
    kit::Choice(sheet, "choice", At(-160, -70), {400, 84}).SetOptions({"English"});

    Node& card = kit::Panel(sheet, "card", kit::Cream, At(560, -10), {680, 760});
    kit::Ribbon(card, "shop_title");
    kit::CloseButton(card);
    kit::Rays(card, At(0, 130), 460);
    kit::Icon(card, "pig", At(0, 130), 280);
    card.Add<kit::Toggle>("off", At(-250, 130));
    card.Add<kit::Toggle>("on", At(250, 130)).Set(true);
    auto& bar = kit::ProgressBar(card, At(0, -110), 520);
    // The fill and the text are set separately and have to be kept in step by hand: 130 / 200 =
    // 0.65.
    bar.SetProgress(0.65f);
    bar.SetText("130/200");
    kit::Button(card, "open", kit::Green, At(0, -260), {380, 120}, "yes_label", "hammer");

    // The tooltip takes a node to point at, so an empty one is added to the sheet just for its
    // position.
    Entry::Tooltips().ShowTooltip("A bubble with a text that is long enough to be wrapped",
                                  sheet.AddChild("anchor", At(-800, -480)));
    Entry::Tooltips().ShowFloatingTooltip("Not enough coins");
    game.Advance(0.7s);
    game.Screenshot("kit");
}

TEST(Gallery, EffectsAndRisingTooltips) {
    GameDriver game;
    // Returns the effect's node so that the caller can fetch its component and start it. The miss
    // and hint effects below are only spawned, with no call to play them.
    const auto spawn = [](const char* id, Vec2 at) -> Node& { return Entry::VFX().SpawnFX(id, at)->Root(); };
    spawn("coin_effect", {-700, 250}).Get<UICoinEffect>()->PlayAppear();
    spawn("star_effect", {-450, 250}).Get<UIStarEffect>()->PlayAppear();
    spawn("medal_effect", {-150, 250}).Get<UIMedalEffect>()->Play(12, [] { return Vec2(-800, 480); }, nullptr);
    spawn("miss_effect", {150, 250});
    spawn("hint_effect", {400, 250});
    Entry::Tooltips().ShowIncomeTooltip("+250", kit::SpriteOf("coin"));
    // One wait serves all the effects and the tooltip, so changing it shifts the moment at which
    // each of them is caught.
    game.Advance(0.6s);
    game.Screenshot("effects_and_tooltips");
}

}  // namespace
}  // namespace keeneye

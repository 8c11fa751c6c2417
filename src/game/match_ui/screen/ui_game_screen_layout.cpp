/*
 * Builds the node tree of the match window and fills the members that the rest of UIGameScreen
 * works with. Build makes a central stage and hands it to one helper for each area: pictures, hint
 * buttons, header and menus. The helpers run in a fixed order, because the menus need the episode
 * caption that the header makes. Only what later code must reach is kept in a member; plain
 * decoration is left to the tree.
 */
#include "game/match/state/level_state.h"
#include "game/match_ui/screen/hud/footer_picture_progress.h"
#include "game/match_ui/screen/hud/picture_counter.h"
#include "game/match_ui/screen/hud/quest_strip.h"
#include "game/match_ui/screen/hud/ui_game_settings_button.h"
#include "game/match_ui/screen/hud/ui_game_window_toggle.h"
#include "game/match_ui/screen/hud/ui_gameplay_lock.h"
#include "game/match_ui/screen/hud/ui_gameplay_stars.h"
#include "game/match_ui/screen/picture/picture_arrangement.h"
#include "game/match_ui/screen/picture/ui_picture_animation.h"
#include "game/match_ui/screen/picture/ui_picture_holder.h"
#include "game/match_ui/screen/scoreboard/ui_rank_manager.h"
#include "game/match_ui/screen/scoreboard/ui_score_element.h"
#include "game/match_ui/screen/ui_game_screen.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

// The footer takes its x from here and so stays under the pictures. UIMedalConversionEffect
// repeats the 190 by hand for its panel, so a change has to be made there as well.
constexpr Vec2 kPicturesMiddle{190, -12};
constexpr float kHeaderY = -68;
constexpr Vec2 kScoreboardAt{-757, 270};

}  // namespace

void UIGameScreen::Build() {
    kit::Backdrop(Root());
    // As tall as the window but no wider than the canvas, so that the eye never has far to go from the pictures.
    Node& stage =
        Root().AddChild("stage", {.AnchorMin = anchor::Bottom, .AnchorMax = anchor::Top}, {kReferenceCanvas.x, 0});

    BuildPictures(stage);
    _rankManager = stage.Add<UIRankManager>("scoreboard", At(kScoreboardAt.x, kScoreboardAt.y), UIScoreElement::kSize);
    BuildHintButtons(stage);
    BuildHeader(stage);
    // Has to follow BuildHeader, for it dereferences _episodeLabel.
    BuildMenus(stage);
}

void UIGameScreen::BuildPictures(Node& stage) {
    Node& view = stage.AddChild("pictures", At(kPicturesMiddle.x, kPicturesMiddle.y), UIPictureHolder::kSize);
    // The stack holds all pictures of the round; clipping hides those outside the frame while it
    // scrolls.
    view.Clips = true;
    _pictureTransform = view.AddChild("stack");
    constexpr Place kOverFrames = Stretch(7, 9, 7, 9);
    // The lock and the check mark are children of the view and not of the stack, so they stay in
    // place while the pictures scroll beneath.
    _lock = view.Add<UIGameplayLock>("miss_lock", kOverFrames);
    _completePictureAnimation = view.Add<UIPictureAnimation>("picture_done", kOverFrames);

    _currentPictureProgress = stage.Add<FooterPictureProgress>("footer", At(kPicturesMiddle.x, -470), {0, 84});
    _testPicID = kit::Text(stage, "picture_id", At(730, -470), {400, 50}, kit::Light(30).Aligned(anchor::Right));
    // Comes last, since it is given the stack, the footer and the picture id, which all have to
    // exist by now.
    _arrangement = view.AddComponent<PictureArrangement>(
        *_pictureTransform, std::vector<Ref<Node>>{_currentPictureProgress->Root(), _testPicID->Root()});
}

void UIGameScreen::BuildHintButtons(Node& stage) {
    _adButton = kit::IconButton(stage, "video", kit::Violet, At(anchor::BottomLeft, 313, 106), 130, "clapper");

    // A panel with a button component added, rather than an icon button, because it carries a
    // bulb, a coin and a price.
    Node& hint = kit::Panel(stage, "hint", kit::Yellow, At(anchor::BottomLeft, 128, 124), {200, 166}, 36);
    _hintButton = hint.AddComponent<SimpleButton>();
    kit::Icon(hint, "bulb", At(0, 26), 96);
    kit::Icon(hint, "coin", At(-36, -48), 44);
    _hintCostLabel = kit::Text(hint, "cost", At(38, -48), {92, 52}, kit::On(kit::Yellow, 42).Aligned(anchor::Left));

    // It bobs on the button's upper corner: above it, the lowest score row is the player's own while the player is
    // behind, which is when it shows.
    _hintPointer = kit::Icon(hint, "hint_pointer", At(50, 60), 100).Root();
    _hintPointer->Rotation = -20;
    // Started once and looped for good between (50, 60) and (56, 78), 0.45 s each way. The game
    // screen shows and hides the pointer through SetActive alone and never restarts the movement.
    tween::Move(*_hintPointer, {56, 78}, 0.45s).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
    _hintPointer->SetActive(false);
}

void UIGameScreen::BuildHeader(Node& stage) {
    _episodeLabel = kit::Text(stage, "episode", At(anchor::Top, -440, kHeaderY), {380, 70}, kit::Light(48));
    // Reads the published level, so a level has to be published before this window is built.
    _pictureCounter =
        stage.Add<PictureCounter>("counter", At(anchor::Top, 20, kHeaderY), {}, PublishedLevel().WithTimer());
    _stars = stage.Add<UIGameplayStars>("round_progress", At(anchor::Top, 560, kHeaderY), {500, 42});
}

void UIGameScreen::BuildMenus(Node& stage) {
    // Both open in the header, beside the buttons, where the level's caption rests; the score rows stay in sight.
    const Place beside = At(anchor::TopLeft, 244, -80).Pivoted(anchor::Left);
    Node& settings = kit::Panel(stage, "settings_panel", kit::Cream, beside, {350, 136}, 30);
    settings.AddComponent<PointerTarget>();
    // The three faces are 92 wide and stand 110 apart, which leaves gaps of 18. The outer ones
    // reach 110 + 46 = 156 from the middle of a panel whose half width is 175, so a fourth needs a
    // wider panel.
    const auto addSetting = [&](std::string name, float x, SettingsButtonType type, std::string_view spriteId) {
        kit::IconFace(settings, std::move(name), kit::Red, At(x, 4), 92, spriteId)
            .AddComponent<UIGameSettingsButton>(type)
            .Initialize("tap_click", nullptr);
    };
    addSetting("sounds", -110, SettingsButtonType::SOUNDS, "icon_sounds_on");
    addSetting("music", 0, SettingsButtonType::MUSIC, "icon_music_on");
    addSetting("leave", 110, SettingsButtonType::LEAVE_GAME, "icon_leave");
    auto& settingsButton = kit::IconFace(stage, "settings", kit::Blue, At(anchor::TopLeft, 74, kHeaderY), 92, "gear")
                               .AddComponent<UIGameWindowToggle>(settings, ToggleMode::SCALE);

    // The mask leaves room for the strip's lip and shadow.
    Node& mask = stage.AddChild("quest_strip", beside, {0, 160});
    mask.Clips = true;
    _questStrip = mask.Add<QuestStrip>("goals", At(anchor::Left, 0, 4).Pivoted(anchor::Left));
    // The strip's width is known only once it has been added, so the mask starts with a width of 0
    // and takes it over here. Left at 0, the clipping mask would show nothing of the strip.
    mask.Size.x = _questStrip->Root().Size.x;
    auto& questButton = kit::IconFace(stage, "quests", kit::Blue, At(anchor::TopLeft, 186, kHeaderY), 92, "clipboard")
                            .AddComponent<UIGameWindowToggle>(mask, ToggleMode::MASK);
    _questButton = questButton;
    // Both panels open at the same place, over the caption, so the two toggles and the caption
    // have to know of each other.
    UIGameWindowToggle::ShareRoom(settingsButton, questButton, _episodeLabel->Root());
}

}  // namespace keeneye

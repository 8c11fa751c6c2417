/*
 * Builds the card of the result popup, with the girl on the left and the cup, medals and main
 * button in one column on the right. What win and loss share is created once, without sprites for
 * the back and the ribbon. The two dressing methods then add the cup and its effects, and as they
 * add nodes without removing old ones, just one of them should run, once per build.
 */
#include "engine/skeleton/skeleton.h"
#include "game/match_ui/popups/game_result/ui_game_result_popup.h"
#include "game/match_ui/popups/stagecraft.h"

namespace keeneye {
namespace {

constexpr float kColumnX = 270;

}  // namespace

void UIGameResultPopup::Build() {
    Node& card = kit::Card(Root(), {1280, 840});
    // The card sits a little low to make room for the ribbon that overlaps its top edge.
    card.Position.y = -40;
    _backImage = card.Add<Image>("back", Stretch(20));
    _backImage->CornerRadius = 30;
    _girlTransform = card.AddChild("girl", At(-330, -320));
    _girlTransform->Scale = Vec2(0.9f);
    _cupAnchor = card.AddChild("cup", At(kColumnX, 130));

    _totalScoreGo = card.Add<Shape>("medals", At(kColumnX, -118), {380, 108}, kit::Violet.Lip, kRound).Root();
    kit::Icon(*_totalScoreGo, "medal_icon", At(anchor::Left, 56, 4), 136);
    _totalScoreText =
        kit::Text(*_totalScoreGo, "value", Stretch(116, 0, 32, 0), {}, kit::Light(76).Colored(kit::kGold));
    // The delay lets the cup, which springs up after 0.15 s, come before the medals.
    stagecraft::SpringUp(*_totalScoreGo, 0.6s);
    // It has the same position as the medals, so the two must not be shown together.
    _encouragement =
        kit::Text(card, "encouragement", At(kColumnX, -118), {580, 130}, kit::Light(44, kit::Night.Top).Wrapped());

    _retryButton = kit::Button(card, "retry", kit::Green, At(kColumnX, -286), {500, 136});
    _retryButtonText = kit::Caption(*_retryButton);
    _titleImage = card.Add<Image>("ribbon", At(anchor::Top, 0, 6), {960, 190});
    _titleText = kit::Text(*_titleImage, "title", At(0, 22), {640, 120}, kit::Light(84));
    _closeButton = kit::CloseButton(card);
}

void UIGameResultPopup::DressForWin() {
    _titleText->Text().Outline = kit::Red.Lip;
    _encouragement->SetLocalizationKey("game_result_praise");
    // The rays are added before the cup, so they are an earlier child of the same anchor.
    kit::Rays(*_cupAnchor, {}, 640, kWhite.WithAlpha(0.7f));
    stagecraft::SpringUp(stagecraft::Figure(*_cupAnchor, "result_cup", {0, 0}, 1.15f), 0.15s);
    stagecraft::Confetti(Root());
}

void UIGameResultPopup::DressForLoss() {
    _titleText->Text().Outline = kit::Violet.Lip;
    _encouragement->SetLocalizationKey("game_result_comfort");
    kit::Icon(*_cupAnchor, "glow", {}, 560).Tint = kWhite.WithAlpha(0.4f);
    Skeleton& cup = stagecraft::Figure(*_cupAnchor, "result_cup_loser", {0, 0}, 1.05f);
    // The losing cup is set to loop here, as only its idle animation is wanted and not the strike.
    cup.SetAnimation(0, "idle", true);
    stagecraft::SpringUp(cup, 0.15s);
}

}  // namespace keeneye

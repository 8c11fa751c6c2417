/*
 * Lays out the season result: a scene on the left, and on the right one place that the table and
 * later the rewards share. Texts that depend on the result stay empty here until SetPanels and
 * ShowResult set them.
 */
#include "game/home/league/league_emblem.h"
#include "game/home/league/ui_league_change_popup.h"
#include "game/home/league/ui_player_in_league.h"
#include "game/ui/kit/kit.h"

namespace keeneye {

void UILeagueChangePopup::Build() {
    constexpr Place kEmblemPlace = At(0, 112), kPagePlace = At(296, 56);
    constexpr Vec2 kSceneSize{570, 600};
    Node& card = kit::Card(Root(), {1460, 880});
    _resultTitle = kit::Ribbon(card);

    // The scene spans -686 to -116 and the table -94 to 686, which leaves 22 between them and
    // equal margins on the card.
    Node& scene = card.AddChild("scene", At(-401, kPagePlace.Position.y), kSceneSize);
    scene.Clips = true;
    Node& success = scene.Add<Shape>("success", Stretch(), {}, RoundedStyle{32, kit::Violet.Top, kit::Night.Top});
    kit::Rays(success, kEmblemPlace, 560, kit::kGold.WithAlpha(0.7f));
    kit::Icon(success, "sparkles", At(-210, 220), 90);
    kit::Icon(success, "sparkles", At(214, -10), 70);
    Node& fail = scene.Add<Shape>("fail", Stretch(), {}, RoundedStyle{32, kit::Night.Top, kit::Night.Bottom});
    kit::Icon(fail, "glow", kEmblemPlace, 540).Tint = kit::Violet.Top.WithAlpha(0.6f);
    _panels = {{LeagueChangePanelType::ChangeSuccess, success}, {LeagueChangePanelType::ChangeFail, fail}};
    // The emblem and description belong to the scene, not to either backdrop, so one of each
    // serves both results.
    _emblem = scene.Add<LeagueEmblem>("emblem", kEmblemPlace, Vec2(350));
    _resultDescription = kit::Text(scene, "description", At(0, -180), {510, 200}, kit::Light(38).Wrapped());

    _playersPanel = card.Add<LeagueTable>("table", kPagePlace, {780, kSceneSize.y});
    _rewardsTransform = card.Add<LayoutGroup>("rewards", kPagePlace, {}, Row(20)).Root();
    _closeButton = kit::Button(card, "confirm", kit::Green, At(0, -334), {440, 116});
    _buttonText = kit::Caption(*_closeButton);
}

}  // namespace keeneye

/*
 * Draws the tiles of a player's record in the profile popup. An element is either a single figure
 * with a picture and a caption, or a row of win and loss marks beside the avatar. `Build` and
 * `Init` both branch on the type given at construction, so `Init` touches only widgets that
 * `Build` has made for that type.
 */
#include "game/home/profile/ui_profile_element.h"

#include <algorithm>

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/ui_profile_icon.h"

namespace keeneye {
namespace {

constexpr float kResultSize = 104, kResultGap = 16, kResultsWidth = 600;

struct Figure {
    const char* SpriteId;
    const char* CaptionKey;
    int Number;
};

// A league that the content doesn't know counts as 0. For the levels, a `GameCount` of 7 gives 6
// completed, and 0 gives 0 instead of -1. `LastGames` has no figure, and `Init` doesn't ask for
// one.
Figure FigureOf(ProfileElementType type, const UserData& user) {
    if (type == ProfileElementType::TotalGames) return {"icon_games", "profile_games_info", user.WinCount};
    // `GameCount` is the level being played. A made-up opponent has none.
    if (type == ProfileElementType::Wins) return {"icon_lvls", "profile_lvls_info", std::max(user.GameCount, 1) - 1};
    const LeagueData* league = Entry::Content().FindLeague(user.LeagueId);
    return {"icon_league", "profile_league_info", league ? league->Order : 0};
}

}  // namespace

void UILastGameResult::Build() {
    _icon = Root().AddComponent<Image>();
}

void UILastGameResult::Init(bool isWin) {
    _icon->Sprite = kit::SpriteOf(isWin ? "icon_win" : "icon_lose");
}

void UIProfileElement::Build() {
    Node& well = kit::Well(Root(), "well", Stretch(), {});
    if (_type != ProfileElementType::LastGames) {
        kit::Icon(well, "glow", At(0, 90), 260);
        _icon = kit::Icon(well, {}, At(0, 90), 170);
        _progress = kit::Text(well, "value", At(0, -56), {230, 100}, kit::Ink(86));
        _description = kit::Text(well, "caption", At(0, -142), {240, 84}, kit::Body(36));
        return;
    }
    _avatar = well.Add<UIProfileIcon>("small_avatar", At(anchor::Left, 116, 0), Vec2(160));
    _description = kit::Text(well, "caption", At(100, 70), {kResultsWidth, 56}, kit::Ink(40));
    // The row of marks and the text for no matches share one place. `Init` shows the text only
    // when the list is empty.
    _gameResultsTransform = well.Add<LayoutGroup>("results", At(100, -32), {}, Row(kResultGap)).Root();
    _noGames = kit::Text(well, "no_games", At(100, -32), {kResultsWidth, 100}, kit::Body(38).Colored(kit::kSoftInk),
                         "profile_no_games")
                   .Root();
}

void UIProfileElement::Init(const UserData& data, bool isRealUser) {
    // Has to be set before `Refresh`, which passes it on to the avatar.
    _isRealUser = isRealUser;
    Refresh(data);
    if (_type != ProfileElementType::LastGames) {
        const Figure figure = FigureOf(_type, data);
        _icon->Sprite = kit::SpriteOf(figure.SpriteId);
        _description->SetLocalizationKey(figure.CaptionKey);
        _progress->SetText(std::to_string(figure.Number));
        return;
    }
    _description->SetLocalizationKey("profile_last_games_info");
    _noGames->SetActive(data.LatestMatches.empty());
    for (const bool isWin : data.LatestMatches) {
        // Nothing removes earlier marks, so a second `Init` would add the matches again. Later
        // changes go through `Refresh`.
        _gameResultsTransform->Add<UILastGameResult>("result", {}, Vec2(kResultSize)).Init(isWin);
    }
    // However many the server sends, they fit.
    const float width = static_cast<float>(data.LatestMatches.size()) * (kResultSize + kResultGap);
    // Shrinks the row but never enlarges it: 5 matches take 5 × 120 = 600 and keep a scale of 1,
    // while 10 take 1200 and get 0.5. With no matches the divisor is still 600.
    _gameResultsTransform->Scale = Vec2(kResultsWidth / std::max(width, kResultsWidth));
}

void UIProfileElement::Refresh(const UserData& data) {
    // Only the `LastGames` element has an avatar, so for the others this does nothing.
    if (_avatar) _avatar->Initialize(data, !_isRealUser);
}

}  // namespace keeneye

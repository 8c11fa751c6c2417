/*
 * Turns a ranked list into the rows of a scrolling table. The table doesn't sort: a row's place is
 * its position in the list that Fill gets. Each row builds its widgets first, and Init then writes
 * one entry into them, choosing where the avatar comes from and whether a bonus is shown. Scroll
 * works on the rows of the latest Fill.
 */
#include "game/home/league/ui_player_in_league.h"

#include <algorithm>

#include "engine/widgets/scroll_view.h"
#include "game/data/avatar_download.h"
#include "game/data/content.h"
#include "game/frame/utilities.h"
#include "game/home/league/leagues.h"
#include "game/ui/kit/kit.h"
#include "game/ui/shown_nickname.h"
#include "game/ui/widgets/ui_profile_icon.h"

namespace keeneye {
namespace {

constexpr int kPodiumPlaces = 3;
constexpr float kRowHeight = 96, kRowRadius = 26, kRowGap = 10, kTableMargin = 14;

}  // namespace

void UIPlayerInLeague::Build() {
    Root().Add<Shape>("paper", Stretch(), {}, kit::Cream.Top, kRowRadius);
    // Every row has the highlight; Init makes it visible for the player's own row alone.
    _back =
        Root().Add<Shape>("highlight", Stretch(), {}, RoundedStyle{kRowRadius, Color::Hex(0xD6F7A8), kit::Green.Top});
    _shield = kit::Icon(Root(), {}, At(anchor::Left, 54, -1), 80);
    _place = kit::Text(Root(), "place", At(anchor::Left, 54, 2), {64, 60}, kit::Ink(40));
    _profileIcon = Root().Add<UIProfileIcon>("avatar", At(anchor::Left, 146, 1), Vec2(82));
    // The name stops 300 from the right edge, just short of the bonus, whose value begins at 246 +
    // 22 + 30 = 298.
    _nickName =
        kit::Text(Root(), "nickname", Stretch(204, 0, 300, 0), {}, kit::Ink(38).Aligned(anchor::Left).Shortened());

    _bonus = Root().AddChild("bonus", At(anchor::Right, -246, 0));
    _bonusText = kit::Text(*_bonus, "value", At(-22, 0), {60, 50}, kit::Ink(30));
    // Stays for places beyond the league's list of bonuses, for which ShowBonus writes no text.
    _bonusText->SetText("+ 0");
    kit::Icon(*_bonus, "star", At(28, 2), 42);

    _medalsCount =
        kit::Text(Root(), "score", At(anchor::Right, -130, 0), {116, 60}, kit::Ink(38).Aligned(anchor::Right));
    kit::Icon(Root(), "medal_icon", At(anchor::Right, -42, 0), 62);
    _profileButtons = Root().AddComponent<SimpleButton>();
    _profileButtons->EnableAnimations = false;
}

void UIPlayerInLeague::Init(const LeagueBot& bot, int place) {
    _place->SetText(std::to_string(place));
    _nickName->SetText(bot.IsPlayer ? bot.Nickname : ShownRivalNickname(bot.Nickname));
    _medalsCount->SetText(std::to_string(bot.Score));
    ColorUtil::SetAlpha(*_back, bot.IsPlayer ? 1 : 0);
    // From place 4 on the shield is transparent and gets no sprite, as a sprite is only looked up
    // for the places of the podium.
    _shield->Tint = kWhite.WithAlpha(place <= kPodiumPlaces ? 1 : 0);
    if (place <= kPodiumPlaces) _shield->Sprite = kit::SpriteOf(Format("podium_shield_{0}", place));
    SetIconSprite(bot);
    ShowBonus(place);
}

void UIPlayerInLeague::SetIconSprite(const LeagueBot& bot) {
    // A picture that is already loaded is used first, an address is downloaded next, and anything
    // else is left to the icon widget.
    if (bot.IconLoaded()) {
        _profileIcon->SetSprite(bot.IconSprite());
    } else if (IsAvatarAddress(bot.Icon())) {
        StartRoutine(GetFBIcon(bot.Icon()));
    } else {
        _profileIcon->Initialize(bot, true);
    }
}

Routine UIPlayerInLeague::GetFBIcon(std::string resourceId) {
    return DownloadAvatar(
        std::move(resourceId), [this](SpritePtr picture) { _profileIcon->SetSprite(std::move(picture)); }, "/picture");
}

/// Only the first league spells the bonus out, for players who are new to it.
void UIPlayerInLeague::ShowBonus(int place) {
    const LeagueData* league = Entry::Content().FindLeague(CurrentLeagueId());
    if (!league) return;
    _bonus->SetActive(league->Order == 1);
    // Places count from 1 and the list from 0, so place 2 reads StarsBonus[1]. With three bonuses,
    // place 4 leaves the text as it was.
    if (place <= std::ssize(league->StarsBonus)) _bonusText->SetText(Format("+ {0}", league->StarsBonus[place - 1]));
}

void LeagueTable::Build() {
    Node& well = kit::Well(Root(), "well", Stretch(), {});
    _scrollRect = well.Add<ScrollView>("rows", Stretch(kTableMargin), {}, ScrollView::Axis::Vertical, Column(kRowGap));
}

void LeagueTable::Fill(const std::vector<LeagueBot>& ranked) {
    // The list is emptied before the old rows are destroyed, so it never holds a dead row, and the
    // places below count from 1 again.
    for (const auto& row : std::exchange(_playersList, {})) row->Root().Destroy();
    const Vec2 rowSize{_scrollRect->Root().LocalRect().Size().x, kRowHeight};
    for (const LeagueBot& entry : ranked) {
        auto& row = _scrollRect->Content().Add<UIPlayerInLeague>(entry.IsPlayer ? "own_row" : "row", {}, rowSize);
        _playersList.emplace_back(row);
        // The row is already in the list, so the size is its place: 1 for the first.
        row.Init(entry, static_cast<int>(_playersList.size()));
    }
}

void LeagueTable::Scroll(int place) {
    // Without rows the upper bound of the clamp would be 0, below its lower bound of 1, which
    // std::clamp doesn't allow.
    if (_playersList.empty()) return;
    // With 20 rows, place 21 gives index 19 and place 0 gives index 0.
    const auto& row = _playersList[std::clamp(place, 1, static_cast<int>(_playersList.size())) - 1];
    _scrollRect->SetOffset(_scrollRect->OffsetToCenter(row->Root()));
}

}  // namespace keeneye

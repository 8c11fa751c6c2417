/*
 * Shows one league as a tile with three prebuilt looks: current, locked and past. Init writes the
 * same emblem and bonus into every look, then SetState shows the one that fits the player's
 * league, so a later change of state needs no refilling.
 */
#include "game/home/league/ui_league_lvl.h"

#include "game/home/league/league_emblem.h"
#include "game/home/league/leagues.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/panels.h"

namespace keeneye {

void UILeagueLvl::Build() {
    const auto add = [this](std::string name, LeagueLvlPanelType type, const kit::Palette& palette) -> Node& {
        Node& panel = kit::Panel(Root(), std::move(name), palette, Stretch(), {}, 28);
        panel.Get<kit::Plate>()->Colors.Glossy = false;
        auto& emblem = panel.Add<LeagueEmblem>("emblem", At(0, 70), Vec2(144));
        kit::Icon(panel, "star", At(-24, -110), 44);
        auto& reward = kit::Text(panel, "reward", At(32, -112), {56, 50}, kit::On(palette, 36).Aligned(anchor::Left));
        _panelsList.push_back({panel, type, emblem, reward});
        return panel;
    };
    constexpr Place kCorner = At(anchor::TopRight, -24, -26);
    add("current", LeagueLvlPanelType::Current, kit::Green);
    add("locked", LeagueLvlPanelType::Locked, kit::Violet);
    Node& past = add("past", LeagueLvlPanelType::Past, kit::Cream);
    kit::Icon(past, "icon_win", kCorner, 42);
    // The item's icon and the lock sit on the root because they don't belong to a single look.
    _leagueIcon = kit::Icon(Root(), {}, At(0, -42), 92);
    _leagueIcon->Root().Name = "opens";
    // Shares its corner with the past look's mark; the lock is active only in the locked look, so
    // they never meet.
    _lock = kit::Icon(Root(), "lock", kCorner, 44).Root();
}

void UILeagueLvl::Init(const LeagueData& data) {
    for (const LeagueLblPanel& look : _panelsList) {
        look.level->Show(data.Order);
        look.reward->SetText(std::to_string(TopStarsBonus(data)));
    }
    _leagueIcon->Sprite = BestIconOf(VanityOpenedBy(data.Id));
    // A league that opens no item, or one without grades, has no sprite to show.
    _leagueIcon->SetActive(_leagueIcon->Sprite != nullptr);
    SetState(data);
}

void UILeagueLvl::SetState(const LeagueData& data) {
    using enum LeagueLvlPanelType;
    const int current = CurrentLeagueId();
    // Leagues compare by id. In league 3, id 2 is past and id 4 locked; while the current id is 0,
    // league 1 is locked.
    const LeagueLvlPanelType state = data.Id == current ? Current : data.Id < current ? Past : Locked;
    ShowPanelOf(_panelsList, state);
    _lock->SetActive(state == Locked);
}

}  // namespace keeneye

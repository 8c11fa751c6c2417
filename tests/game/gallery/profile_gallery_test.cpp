/*
 * Brings up the profile, settings, rating, feedback and league screens and hands them to the
 * gallery under names of their own. A test starts one game and runs its exhibits in it, so a
 * player edited for one exhibit stays edited for those after it. Popup makes the opener;
 * ExhibitAfter runs it, does the taps and lets a moment pass.
 */
#include "game/data/content.h"
#include "game/gallery/gallery.h"
#include "game/home/league/league_change_data.h"
#include "game/home/profile/profile_popup_info.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {
namespace {

/// What is up once `open` has run and each of the nodes has been tapped.
void ExhibitAfter(GameDriver& game, const std::string& name, const std::function<void()>& open,
                  const std::vector<std::string>& taps = {}) {
    // The order matters: `open` has to come first, since the taps reach into what it put up. The
    // 0.35 s pass after the last tap, and also when `taps` is empty.
    Exhibit(game, name, [&] {
        open();
        for (const std::string& path : taps) game.TapWhenReady(path);
        game.Advance(0.35s);
    });
}

auto Popup(UIpopupType type, std::any data = {}) {
    // Type and data are captured by value, so the opener outlives this call and can be run again,
    // as LeagueChange does with `promoted`.
    return [=] { Entry::Popups().ShowPopup(type, data); };
}

GameSetup Veteran(int league, int medals) {
    return PlayerAtLevel(24).With([=](backend::Player& player) {
        player.nickname = "Robin";
        player.icon = "icon_element_7";
        player.win_count = 23;
        player.latest_matches = {true, false, true, true, false};
        player.season.league_id = league;
        player.medals = medals;
    });
}

TEST(Gallery, ProfileAndSettings) {
    GameDriver game{Veteran(4, 0)};
    ExhibitAfter(game, "profile", [] {}, {"Main/profile"});
    ExhibitAfter(game, "settings", [] {}, {"Main/settings", "Profile/music"});
    ExhibitAfter(game, "avatar_editor", [] {}, {"Main/profile", "Profile/edit"});
    // A copy of the first rival, so emptying its matches below leaves the league's own list as it
    // was. The league needs at least one rival for front().
    UserData rival = Entry::Content().Profile.League.Current->Rivals.front();
    rival.LatestMatches.clear();
    ExhibitAfter(game, "profile_rival", Popup(UIpopupType::PROFILE_POPUP, ProfilePopupInfo{.User = rival}));
}

TEST(Gallery, RatingAndFeedback) {
    GameDriver game;
    ExhibitAfter(game, "rate_us", Popup(UIpopupType::RATE_US));
    ExhibitAfter(game, "rate_us_comment", Popup(UIpopupType::RATE_US), {"star_3"});
    ExhibitAfter(game, "rate_us_thanks", Popup(UIpopupType::RATE_US), {"star_5"});
    ExhibitAfter(game, "feedback", Popup(UIpopupType::FEEDBACK));
    const auto fillIn = [&] {
        // Popup only makes the opener; the second pair of parentheses runs it.
        Popup(UIpopupType::FEEDBACK)();
        for (const char* field : {"Feedback/message", "Feedback/email"}) {
            game.TapWhenReady(field);
            game.Type("robin@mail.org");
        }
    };
    ExhibitAfter(game, "feedback_thanks", fillIn, {"Feedback/send"});
}

TEST(Gallery, LeagueScreen) {
    GameDriver game{Veteran(1, 560)};
    game.TapWhenReady("Main/league");
    Exhibit(game, "league_first", [] {});
    game.Tap("League/close");
    // Edited while the league is closed; the next opening shows league 7.
    game.EditPlayer([](backend::Player& player) { player.season.league_id = 7; });
    game.TapWhenReady("Main/league");
    game.Screenshot("league");
    ExhibitInOtherWindows(game, "league");
    game.Tap("League/help");
    ExhibitAfter(game, "league_rules", [] {});
}

TEST(Gallery, LeagueChange) {
    using enum LeagueChangePanelType;
    GameDriver game{Veteran(4, 900)};
    game.EditPlayer([](backend::Player& player) { player.season.ends_at = 1; });
    ExhibitAfter(game, "league_stayed", Popup(UIpopupType::CHANGE_LEAGUE, LeagueChangeData{ChangeFail}));
    game.EditPlayer([](backend::Player& player) {
        player.medals = 5000;
        player.season.ends_at = 1;
    });
    const auto promoted = Popup(UIpopupType::CHANGE_LEAGUE, LeagueChangeData{ChangeSuccess});
    ExhibitAfter(game, "league_promoted", promoted);
    ExhibitAfter(game, "league_rewards", promoted, {"LeagueChange/confirm"});
}

}  // namespace
}  // namespace keeneye

/*
 * Builds the profile popup: tabs along the top, the portrait on the left and two pages on the
 * right. Both pages are made at once, in the same place and size, and `ShowTab` decides which is
 * active. The coordinates fit together as one grid, so a change to one size usually calls for a
 * change to its neighbours.
 */
#include "game/home/profile/ui_profile_element.h"
#include "game/home/profile/ui_profile_popup.h"
#include "game/home/profile/ui_settings_tab.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/ui_profile_icon.h"

namespace keeneye {
namespace {

// The page is centred at 240 and spans -190 to 670, and the portrait spans -670 to -220. That
// leaves 30 between them and 50 to each side of the card.
constexpr Vec2 kCardSize{1440, 860}, kPageSize{860, 660}, kTabSize{440, 116};
constexpr Place kPagePlace = At(240, 4);

}  // namespace

void UIProfilePopup::Build() {
    Node& card = kit::Card(Root(), kCardSize);
    BuildTabs(card);
    _closeButton = kit::CloseButton(card);
    BuildPortrait(card);
    BuildRecord(card);

    _settings = card.Add<UISettingsTab>("settings_page", kPagePlace, kPageSize);
    // The buttons are children of the settings page, not of the card, so they disappear together
    // with it.
    _feedbackButton = kit::Button(*_settings, "feedback", kit::Blue, At(anchor::Bottom, 0, 54), {560, 96},
                                  "feedback_button", "icon_mail");
    _fbLoginButton =
        kit::IconButton(*_settings, "social_login", kit::Blue, At(anchor::BottomRight, -60, 54), 96, "icon_language");

    const kit::TextStyle footnote = kit::Ink(32).Colored(kit::kSoftInk);
    _idText = kit::Text(card, "user_id", At(anchor::BottomLeft, 370, 54), {600, 48}, footnote.Aligned(anchor::Left));
    _gameVersionText =
        kit::Text(card, "version", At(anchor::BottomRight, -270, 54), {400, 48}, footnote.Aligned(anchor::Right));
}

void UIProfilePopup::BuildTabs(Node& card) {
    Node& tabs = card.Add<LayoutGroup>("tabs", At(anchor::Top, 0, -6), {}, Row(24));
    // The background and caption are passed by reference, so one helper can fill the members of
    // either tab.
    const auto add = [&](std::string name, std::string_view key, Ref<Image>& background,
                         Ref<LocalizedText>& caption) -> SimpleButton& {
        background = tabs.Add<Image>(std::move(name), {}, kTabSize);
        caption = kit::Text(*background, "caption", At(42, 6), {290, 90}, kit::Light(50), key);
        auto& button = background->Root().AddComponent<SimpleButton>();
        // The selected tab is the disabled one, and dimming would make it look like the one that
        // can't be chosen. The sprites and the caption's alpha show the state instead.
        button.DimsWhenDisabled = false;
        return button;
    };
    _profileButton = add("profile_tab", "profile_tab", _profileTabBg, _profileText);
    _settingsButton = add("settings_tab", "settings_tab", _settingsTabBg, _settingseText);
}

void UIProfilePopup::BuildPortrait(Node& card) {
    const RoundedStyle sky{32, kit::Violet.Top, kit::Night.Top};
    // The height and the vertical place are taken from the page, so the two stay level if the page
    // changes.
    Node& portrait = card.Add<Shape>("portrait", At(-445, kPagePlace.Position.y), {450, kPageSize.y}, sky);
    kit::Rays(portrait, At(0, 80), 450, kWhite.WithAlpha(0.4f));
    _icon = portrait.Add<UIProfileIcon>("avatar", At(0, 80), Vec2(300));
    Node& plate = kit::Panel(portrait, "name_plate", kit::Cream, At(0, -200), {390, 100});
    _nickname = kit::Text(plate, "nickname", Stretch(22, 0, 22, 0), {}, kit::Ink(52).Shortened());

    auto& pencil = kit::IconButton(portrait, "edit", kit::Green, At(118, -34), 96, "icon_pencil");
    _editBadge = pencil.Root();
    // The pencil, the avatar and the name plate all open the editor. The badge is the pencil's
    // node, so hiding it leaves the other two visible.
    _changeIconButtons = {pencil, _icon->Root().AddComponent<SimpleButton>(), plate.AddComponent<SimpleButton>()};
}

void UIProfilePopup::BuildRecord(Node& card) {
    using enum ProfileElementType;
    constexpr Vec2 kCounterSize{272, 400};
    _profile = card.AddChild("profile_page", kPagePlace, kPageSize);
    // Three counters of 272 with gaps of 22 fill the page width of 860 exactly. The row of matches
    // spans -330 to -92 and the counters begin at -70, which gives the same gap of 22. The node
    // names follow what is shown, so "wins" goes with `TotalGames` and "levels" with `Wins`.
    _profileElements = {
        _profile->Add<UIProfileElement>("league", At(-294, 130), kCounterSize, League),
        _profile->Add<UIProfileElement>("wins", At(0, 130), kCounterSize, TotalGames),
        _profile->Add<UIProfileElement>("levels", At(294, 130), kCounterSize, Wins),
        _profile->Add<UIProfileElement>("last_games", At(0, -211), {kPageSize.x, 238}, LastGames),
    };
}

}  // namespace keeneye

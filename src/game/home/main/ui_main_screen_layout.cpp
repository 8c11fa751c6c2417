/*
 * Builds the node tree of the main screen: the room, the arrows around it, the top bar, two
 * columns of tiles and the play button. `Build` runs the other steps and keeps the widgets in the
 * screen's members, but binds no taps. `LevelLine` goes on working after that, because the width
 * of the level line depends on texts and a clock that can change while the screen is open.
 */
#include "engine/widgets/input_field.h"
#include "game/home/main/ui_main_screen.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/ui_profile_icon.h"

namespace keeneye {
namespace {

constexpr float kTopBarY = -88, kSideMargin = 98;

/// Keeps the level number in the middle of the play button, together with the word or the clock before it.
class LevelLine final : public Component {
public:
    LevelLine(Label& word, Node& clock, Label& value) : _word(word), _clock(clock), _value(value) {}

protected:
    // Works out the places afresh each frame from the measured widths, not from the label boxes,
    // which are wider than their text. With a word 100 wide and a number 30 wide, the word goes to
    // -20 and the number to 55. Together they then span -70 to 70, with the gap of 10 between 30
    // and 40.
    void LateUpdate() override {
        constexpr float kGap = 10;
        const float lead = _clock->IsActiveSelf() ? _clock->Size.x : _word->Layout().Extent.x;
        // The word and the clock get the same place, so only one of them may be visible at a time.
        // An active clock decides the width, even if the word is active too.
        _word->Root().Position.x = _clock->Position.x = -(_value->Layout().Extent.x + kGap) / 2;
        _value->Root().Position.x = (lead + kGap) / 2;
    }

private:
    Ref<Label> _word;
    Ref<Node> _clock;
    Ref<Label> _value;
};

SimpleButton& RoomArrow(Node& screen, std::string name, const Place& place, float facing) {
    auto& arrow = kit::IconButton(screen, std::move(name), kit::Yellow, place, 112, "icon_arrow");
    arrow.Root().Size.x = 96;
    kit::IconOf(arrow).Tint = kit::Yellow.Text;
    // Only the picture is mirrored by a `facing` of -1. The button's own scale stays as it was.
    kit::IconOf(arrow).Root().Scale.x = facing;
    return arrow;
}

}  // namespace

void UIMainScreen::Build() {
    kit::Backdrop(Root());
    // The room is added before the controls, so that they are drawn over it.
    _roomTransform = Root().AddChild("room", Stretch());
    BuildTopBar();
    BuildTiles();
    _previosRoomButton = RoomArrow(Root(), "previous_room", At(anchor::BottomLeft, 82, 320), -1);
    _nextRoomButton = RoomArrow(Root(), "next_room", At(anchor::BottomRight, -82, 320), 1);
    _giftButton =
        kit::Button(Root(), "gifts", kit::Violet, At(anchor::BottomLeft, 210, 108), {340, 128}, "gifts_label", "gift");
    kit::Caption(*_giftButton).Text().Format.Size = 50;
    BuildPlayButton();
}

void UIMainScreen::BuildTopBar() {
    _icon = Root().Add<UIProfileIcon>("profile", At(anchor::TopLeft, kSideMargin, kTopBarY), Vec2(124));
    _profileButton = _icon->Root().AddComponent<SimpleButton>();
    _starsValue = kit::Counter(Root(), "stars", "star", At(anchor::TopLeft, 326, kTopBarY), 210);
    _coinsValue = kit::Counter(Root(), "coins", "coin", At(anchor::TopLeft, 618, kTopBarY), 256);
    // The counter spans 490 to 746 and the plus button starts at 698, over its right end. The
    // inset of 56 ends the number at 690, just short of the button.
    _coinsValue->Root().SetPlace(Stretch(62, 0, 56, 0));
    _buyCoinsButton =
        kit::IconButton(Root(), "buy_coins", kit::Green, At(anchor::TopLeft, 730, kTopBarY + 3), 64, "icon_plus");
    _settingsButton =
        kit::IconButton(Root(), "settings", kit::Blue, At(anchor::TopRight, -kSideMargin, -82), 100, "gear");

    // One parent holds the field and its button, so the pair can be shown, hidden or moved as one.
    _comicsControl = Root().AddChild("comics_test", At(anchor::TopRight, -340, -82));
    _comicsInputField = kit::Input(*_comicsControl, "comics_number", At(-50, -4), {150, 84});
    _playComicsButton = kit::IconButton(*_comicsControl, "play_comics", kit::Blue, At(84, 0), 80, "icon_play");
}

void UIMainScreen::BuildTiles() {
    // The pivot is at the top, so a column keeps its upper edge at -186 and grows downwards with
    // each tile.
    const auto column = [this](std::string name, Vec2 corner, float x, float spacing) -> Node& {
        return Root().Add<LayoutGroup>(std::move(name), At(corner, x, -186).Pivoted(anchor::Top), {}, Column(spacing));
    };
    // The spacing has to leave room for the season timer. It is 34 tall and centred 4 below the
    // top edge of its tile, so it reaches 13 up into the gap of 40.
    Node& left = column("left_tiles", anchor::TopLeft, kSideMargin, 40);
    _questsButton = kit::Tile(left, "quests", {}, "calendar", "quests_tile");
    _leagueButton = kit::Tile(left, "league", {}, "trophy", "league_tile");
    _estateButton = kit::Tile(left, "estate", {}, "house", "estate_tile");

    // It stands out over the tile's top edge, clear of the shadow of the tile above.
    _timer = _leagueButton->Root()
                 .Add<Shape>("season_timer", At(anchor::Top, 0, -4), {128, 34}, kit::Violet.Bottom, kRound)
                 .Root();
    _seasonTimeLeft = kit::Text(*_timer, "time_left", Stretch(8, 0, 8, 0), {}, kit::Light(24));

    Node& right = column("right_tiles", anchor::TopRight, -kSideMargin, 40);
    _shopButton = kit::Tile(right, "shop", {}, "shopping_bags", "shop_tile");
    _moneyboxButton = kit::Tile(right, "moneybox", {}, "moneybox_0", "moneybox_tile");
    // This picture is only the first one. The reference is kept so that it can be swapped for that
    // of another fill step.
    _moneyboxIcon = kit::IconOf(*_moneyboxButton);
    _moneyboxIcon->Root().SetPlace(At(0, 20), Vec2(104));
    _adButton = kit::Tile(right, "ad", {}, "clapper");
}

void UIMainScreen::BuildPlayButton() {
    Node& play = kit::Panel(Root(), "play", kit::Green, At(anchor::BottomRight, -260, 120), {440, 152});
    _playButton = play.AddComponent<SimpleButton>();
    kit::Text(play, "caption", At(0, 20), {390, 96}, kit::On(kit::Green, 78).Upper(), "main_play");

    const kit::TextStyle style = kit::On(kit::Green, 36);
    Node& line = play.AddChild("level_line", At(0, -44));
    _levelCaption = kit::Text(line, "level_caption", {}, {220, 48}, style, "main_level");
    _waitIcon = kit::Icon(line, "stopwatch", {}, 42).Root();
    _currentLevelValue = kit::Text(line, "level", {}, {160, 48}, style);
    // Added last, because it needs the word, the clock and the number to exist already.
    line.AddComponent<LevelLine>(_levelCaption->Text(), *_waitIcon, _currentLevelValue->Text());
}

}  // namespace keeneye

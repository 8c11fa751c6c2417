/*
 * Sends pointer, wheel and key events through the fake window and checks which widget takes them.
 * Pointer logs clicks as a string of button names, so one comparison shows both what was clicked
 * and in what order. GuardedPresses adds a card that refuses presses for a while after it comes
 * up, and further tests cover lists, text fields and dropdowns.
 */
#include "engine/input/input.h"

#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "support/engine_fixture.h"

namespace keeneye {
namespace {

class Pointer : public EngineFixture {
protected:
    Button& AddButton(Node& parent, const std::string& name, Place place = {}) {
        auto& button = parent.Add<Button>(name, place, {200, 100});
        button.OnClick.Subscribe(button, [this, name] { clicks += name; });
        return button;
    }

    std::string clicks;
};

// The later b covers a until the sorting order lifts a; then a lets the pointer through to b.
// Clipped to 50 wide, the group ends at 25, so the tap at (80, 0) reaches a. The drag ends off the
// button and clicks nothing, which leaves "baba".
TEST_F(Pointer, GoesToWhatIsDrawnOnTop) {
    Node& lower = AddButton(root, "a");
    Node& group = root.AddChild("group", {}, {50, 50});
    AddButton(group, "b");
    TapAt({0, 0});
    lower.SortingOrder = 1;
    TapAt({0, 0});
    lower.CatchesPointer = false;
    TapAt({0, 0});
    lower.CatchesPointer = true;
    lower.SortingOrder.reset();
    group.Clips = true;
    TapAt({80, 0});
    Drag({80, 0}, {500, 0});
    EXPECT_EQ(clicks, "baba");
    EXPECT_THROW(Tap("a"), std::runtime_error);
}

TEST_F(Pointer, LandsWhereThingsAreDrawnInAWindowOfAnyShape) {
    AddButton(root.AddChild("screen", Stretch()), "x", keeneye::At(anchor::TopRight, -100, -50));
    for (const platform::PixelSize size : {platform::PixelSize{800, 1200}, {3840, 1080}, {3840, 2160}}) {
        platform.window.size = size;
        for (const auto phase : {platform::PointerInput::Phase::Down, platform::PointerInput::Phase::Up}) {
            // The button fills the top right corner and pixels count from the top, so 3 pixels in
            // from both edges hits it at all these sizes. Down and Up arrive in the same step and
            // still make a click.
            platform.window.Push(platform::PointerInput{phase, static_cast<float>(size.width) - 3, 3});
        }
        Step();
    }
    EXPECT_EQ(clicks, "xxx");
}

class GuardedPresses : public Pointer {
protected:
    using enum platform::PointerInput::Phase;

    GuardedPresses() { AddButton(card, "a"); }

    /// Comes up under the pointer now.
    void BringUp() {
        card.SetActive(true);
        card.GuardsPressesFrom = Time::Real();
    }
    void Point(platform::PointerInput::Phase phase) {
        const Vec2 pixel = engine.WorldToPixels({0, 0});
        platform.window.Push(platform::PointerInput{phase, pixel.x, pixel.y});
    }
    /// Frames that paint nothing, and so show nothing that waits for its content.
    void Unpainted(Seconds span) {
        for (Seconds passed{0}; passed < span - kTimeTolerance; passed += kFrame) {
            platform.clock.Advance(kFrame);
            engine.Step();
        }
    }
    /// A press every 70 ms, as when searching a picture, for as long as `span`.
    void TapFast(Seconds span) {
        const Seconds end = Time::Real() + span;
        // Taps follow a fixed timetable, so the 0.03 s a tap takes does not stretch the 70 ms;
        // waiting to within half a frame picks the nearest one.
        for (Seconds next = Time::Real(); next < end; next += 0.07s) {
            while (Time::Real() < next - kFrame / 2) Step();
            TapAt({0, 0}, 0.03s);
        }
    }

    Node& card = root.AddChild("card", {}, {400, 400});
};

// The run starts while the card is hidden and goes on 1.5 s past its arrival, longer than a lone
// tap has to wait, yet it clicks nothing: time alone does not end the guard during a run.
TEST_F(GuardedPresses, ARunOfTapsThatWentOnThroughTheArrivalTakesNoneUntilThePointerRests) {
    card.SetActive(false);
    TapFast(1s);
    BringUp();
    TapFast(1.5s);
    EXPECT_EQ(clicks, "");

    Advance(Input::kGuardRestTime);
    TapAt({40, 0});
    TapAt({40, 0});
    EXPECT_EQ(clicks, "aa") << "what comes after the rest, off the spot of the run, is meant, a double tap too";

    BringUp();
    Advance(0.45s);
    TapAt({0, 0});
    EXPECT_EQ(clicks, "aa") << "a tap too soon after the arrival, even after a rest";
    // The refused tap does not restart the wait: the next one counts 0.05 s later, on the same
    // spot.
    Advance(0.05s);
    TapAt({0, 0});
    EXPECT_EQ(clicks, "aaa");
}

// The first press goes down before the card is up and is released over it; the second falls wholly
// in the waiting time. Three seconds pass after BringUp without a painted frame, so a guard
// counted from there would be long over when the tap at 0.4 s is refused.
TEST_F(GuardedPresses, NoneIsTakenThatBeganBeforeTheShowingOrWhileItWaitsToBeShown) {
    Point(Down);
    Unpainted(kFrame);
    BringUp();
    engine.Scene().ShowWhenReady(card);
    Unpainted(1s);
    Point(Up);
    Unpainted(1s);
    Point(Down);
    Point(Up);
    Unpainted(1s);
    EXPECT_EQ(clicks, "") << "a press held through the arrival, and one while the card waits for its content";

    Step();
    EXPECT_FALSE(card.IsWaitingToShow());
    Advance(0.4s);
    TapAt({40, 0});
    EXPECT_EQ(clicks, "") << "the time counts from the showing";
    Advance(0.2s);
    TapAt({40, 0});
    EXPECT_EQ(clicks, "a");
}

TEST_F(GuardedPresses, SteadyTapsOnOneSpotTakeNoneUntilThePointerLeavesItOrAPressComesElsewhere) {
    // A tap a second, with a finger's wobble, on the spot where the card comes up.
    const auto tapSteadily = [&](int taps) {
        // The two points lie about 12 apart, which still counts as one spot.
        for (int tap = 0; tap < taps; ++tap) {
            TapAt(tap % 2 == 0 ? Vec2{0, 0} : Vec2{10, -6}, 0.1s);
            Advance(0.9s);
        }
    };
    card.SetActive(false);
    tapSteadily(3);
    BringUp();
    tapSteadily(12);
    EXPECT_EQ(clicks, "");

    MoveTo({4, 4});
    TapAt({0, 0});
    EXPECT_EQ(clicks, "") << "the pointer has not left the spot";
    MoveTo({60, 0});
    MoveTo({0, 0});
    TapAt({0, 0});
    EXPECT_EQ(clicks, "a") << "a mouse that has left the spot and come back";

    card.SetActive(false);
    tapSteadily(3);
    BringUp();
    tapSteadily(3);
    // (60, 30) is off the spot but still on the button, which reaches 100 by 50 from its centre,
    // so this press clicks and frees the old spot for the next.
    TapAt({60, 30});
    TapAt({0, 0});
    EXPECT_EQ(clicks, "aaa") << "a touch elsewhere, and one back on the spot after it";
}

// Ten rows of 100 in a list 300 tall leave 700 to scroll. The first drag covers 200 and the list
// glides further; once at the end, another drag leaves it at 700.
TEST_F(Pointer, ADragOrTheWheelScrollsAListWithoutClickingItsRows) {
    auto& list = root.Add<ScrollView>("list", {}, {200, 300}, ScrollView::Axis::Vertical, Column(0));
    for (int row = 0; row < 10; ++row) AddButton(list.Content(), std::to_string(row));
    Step();
    EXPECT_FALSE(CanTap("5"));

    Drag({0, -100}, {0, 100});
    Advance(2s);
    EXPECT_GT(list.Offset(), 200);
    Wheel({0, 0}, -50);
    Advance(2s);
    EXPECT_EQ(list.Offset(), 700);
    Drag({0, -100}, {0, 100});
    Advance(2s);
    EXPECT_EQ(list.Offset(), 700);

    // Row 5 is centred at 550, so the offset is 550 - 150 = 400. The log then holds "5" alone,
    // which shows that no drag clicked a row.
    list.SetOffset(list.OffsetToCenter(At("5")));
    TapAt({0, 0});
    EXPECT_EQ(clicks, "5");
}

TEST_F(Pointer, AFieldEditsByCharacterWithinItsLimitAndHoldsTheKeyboard) {
    auto& field = root.Add<InputField>("field", {}, {600, 80}, TextFormat{.Align = anchor::Left}, kBlack);
    field.CharacterLimit = 5;
    Type("lost");
    Tap("field");
    // No typeface has U+0378, and a field of one line takes no line break.
    Type("Жu\u0378\nk");
    // From "Жuk", Left and Backspace take the u. Of "ółwie" just three letters then fit the limit
    // of 5, which counts characters and not bytes.
    Press(Key::Left);
    Press(Key::Backspace);
    Type("ółwie");
    EXPECT_EQ(field.Text(), "Жółwk");
    Press(Key::P);
    EXPECT_FALSE(engine.Input().KeyWentUp(Key::P));

    TapAt({900, 0});
    EXPECT_FALSE(platform.window.textInput);
    Press(Key::P);
    EXPECT_TRUE(engine.Input().KeyWentUp(Key::P));

    // In right-to-left writing the caret goes on at the left, and its start is at the right.
    field.SetText({});
    Tap("field");
    Type("שלום");
    const auto caretX = [&] { return At("field/text/caret").Position.x; };
    const TextLayout& layout = At("field/text").Get<Label>()->Layout();
    // Character 3 is the last typed and the leftmost, so the caret is at or beyond its left edge.
    // After Home it is at the right edge of character 0, its pen plus its advance.
    EXPECT_LE(caretX(), layout.Characters[3].Pen.x);
    Press(Key::Home);
    Step();
    EXPECT_GE(caretX(), layout.Characters[0].Pen.x + layout.Characters[0].Advance - 0.01f);

    // The caret steps over an emoji sequence and a letter with its mark, and a key takes each away whole. Controls of
    // direction are not taken, as they would turn what is typed after them.
    field.CharacterLimit = 40;
    field.SetText({});
    Type("a👩‍👩‍👧‍👦é‮🇺🇦");
    EXPECT_EQ(field.Text(), "a👩‍👩‍👧‍👦é🇺🇦");
    // Backspace takes the flag; Left goes before the é, so the next Backspace takes the family,
    // and Delete the é that follows the caret.
    Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "a👩‍👩‍👧‍👦é");
    Press(Key::Left);
    Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "aé");
    Press(Key::Delete);
    EXPECT_EQ(field.Text(), "a");
}

TEST_F(Pointer, ADropdownOffersItsOptionsOnScreenAndGoesWithItsOwner) {
    auto& choice =
        root.Add<Dropdown>("choice", keeneye::At(800, -480), {300, 80}, Dropdown::Look{.ListSortingOrder = 1});
    choice.SetOptions({"one", "two", "three"});
    choice.OnValueChanged.Subscribe(root, [this](int value) { clicks += std::to_string(value); });
    Tap("choice");
    Tap("option_2");
    EXPECT_EQ(TextOf("choice"), "three");
    EXPECT_EQ(clicks, "2");

    Tap("choice");
    // The list is open at this point and has to go along with the dropdown that opened it.
    choice.Root().Destroy();
    EXPECT_FALSE(Shows("dropdown_list"));
}

}  // namespace
}  // namespace keeneye

/*
 * Checks how windows, the loading overlay, input locks and popups share one screen. A minimal
 * window and controller pair is registered with the UI manager, which finds controllers by type,
 * and the pair counts what happens to it. The fixture opens the plain window, so its button serves
 * as a probe: if it can be tapped, nothing is blocking the screen. Popups report through callbacks
 * that append to a common list of answers.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "game/frame/localization_manager.h"
#include "game/media/sound_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/sorting_orders.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "support/fake_audio.h"
#include "support/game_driver.h"

namespace keeneye {
namespace {

using testing::ElementsAre;

class PlainController;

// The smallest window that can be tapped; its counters are public so that tests can read them
// through a window reference.
class PlainWindow final : public UIBaseWindow<PlainController> {
public:
    void Refresh() override { ++refreshes; }
    int refreshes = 0, clicks = 0;

private:
    void Build() override {
        kit::Button(Root(), "button", kit::Green, {}, {300, 100}).Initialize([this] { ++clicks; });
    }
};

// Gathers the arguments of successive requests instead of replacing them, so a test can see that a
// reused window was sent new data. The count of built windows tells reuse from rebuilding.
class PlainController : public UIBaseController {
public:
    void SendData(const ScreenArguments& args) override { received.insert(received.end(), args.begin(), args.end()); }
    ScreenArguments received;
    int windowsBuilt = 0;

private:
    void InitWindow(Node& window) override {
        window.Get<PlainWindow>()->Initialize(this);
        ++windowsBuilt;
    }
};

// These add nothing but a type of their own, which is what the manager looks up. The fixture
// registers the first and leaves out the second.
class FleetingController final : public PlainController {};
class UnregisteredController final : public PlainController {};

class Frame : public testing::Test {
protected:
    // Both screens are registered before Init, and the loading overlay is taken away before the
    // first window opens, since it would keep taps from the button.
    Frame() {
        ui.Register<PlainController, PlainWindow>("Prefabs/UI/Screens/Plain", WhenHidden::Keep);
        ui.Register<FleetingController, PlainWindow>("Prefabs/UI/Screens/Fleeting", WhenHidden::Destroy);
        ui.Init(true);
        ui.HideLoadscreen();
        window = ui.GetWindow<PlainController>({"first"});
    }

    Ref<UIBasePopup> Ask(const std::string& name, int weight, Seconds removeDelay = 0s) {
        // The inner callback copies the name because it runs long after Ask has returned. The
        // ending is a string literal, so keeping its pointer is enough.
        const auto answer = [this, name](const char* how) {
            return [this, name, how](UIBasePopup&) { answers.push_back(name + how); };
        };
        UIBasePopup* popup = Entry::Popups().ShowPopup(UIpopupType::INFORM, InformPopupData{InformPanel::Choice},
                                                       weight, answer(" yes"), answer(" no"), removeDelay);
        game.Advance(0.3s);
        return popup;
    }

    GameDriver game;
    UIManager& ui = Entry::UI();
    Ref<IWindow> window;
    std::vector<std::string> answers;
};

TEST_F(Frame, AHiddenWindowIsReusedForFifteenSecondsAndThenBuiltAnew) {
    // The controller outlives its windows, so this reference can still be read after the window is
    // destroyed below.
    const auto& controller = *ui.Root().GetInChildren<PlainController>();
    EXPECT_EQ(window, ui.GetWindow<PlainController>({"again"}));
    EXPECT_THAT(controller.received, ElementsAre("first", "again"));

    const Ref<IWindow> fleeting = ui.GetWindow<FleetingController>();
    game.Advance(14s);
    EXPECT_FALSE(game.Shows("Plain"));
    EXPECT_EQ(window, ui.GetWindow<PlainController>());
    // This makes 16 s since the window was first hidden. It has to stay, because reopening it at
    // 14 s ended the countdown.
    game.Advance(2s);
    EXPECT_TRUE(game.Shows("Plain"));
    EXPECT_FALSE(fleeting);

    ui.HideAllWindows();
    game.Advance(15.1s);
    EXPECT_FALSE(window);
    window = ui.GetWindow<PlainController>();
    // One window was built in the fixture and one after the 15 s had run out; the requests in
    // between reused the first.
    EXPECT_EQ(controller.windowsBuilt, 2);

    ui.Init(true);
    game.Step();
    EXPECT_FALSE(window);
}

TEST_F(Frame, AnUnknownScreenIsNamedAsWrittenAndLeavesTheCurrentOneShown) {
    // The message carries the full readable type name, including the unnamed namespace of this
    // test.
    game.ExpectError("Controller keeneye::(anonymous namespace)::UnregisteredController does not found");
    EXPECT_EQ(ui.GetWindow<UnregisteredController>(), nullptr);
    ui.HideWindow<UnregisteredController>();
    EXPECT_TRUE(game.Shows("Plain"));
}

TEST_F(Frame, OneUnlockEndsEveryLockAndAMessageCanBeAnsweredThroughAnyOfThem) {
    ui.Lock();
    ui.ShowLoadscreen();
    Ask("message", 1);
    // The popup has to take taps although a lock and the loading overlay are both up.
    game.TapWhenReady("Inform/confirm");
    EXPECT_FALSE(game.CanTap("Plain/button"));

    ui.HideLoadscreen(true);
    EXPECT_FALSE(game.CanTap("Plain/button"));
    // Removing the overlay was not enough; a single unlock then frees the button.
    ui.Lock(false);
    game.Tap("Plain/button");
    EXPECT_EQ(window.As<PlainWindow>()->clicks, 1);
}

TEST_F(Frame, TheLoadingOverlayKeepsItsFirstOrderAndPlaysOnlyWithTheMusicOn) {
    const auto heard = [&] {
        std::vector<std::string> clips;
        // Playbacks are the outer loop, so clips come out in the order played. They are recognised
        // by comparing file contents with the built-in sounds.
        for (const auto& playback : game.platform.audio.played) {
            for (const std::string clip : {"loading_show", "loading_idle", "loading_hide"}) {
                const std::string* file = Entry::BuiltIn().File(clip + ".ogg");
                if (file && playback.sound->file == *file) clips.push_back(clip);
            }
        }
        return clips;
    };
    int completions = 0;
    ui.ShowLoadscreen([&] { ++completions; }, sorting::kIntroOverlay);
    // A second request while the overlay is up completes at once and must not change the order set
    // by the first. The popup below can be tapped only if it still lies above the overlay.
    ui.ShowLoadscreen([&] { ++completions; });
    EXPECT_EQ(completions, 2);
    Entry::Popups().ShowPopup(UIpopupType::INFORM, InformPopupData{InformPanel::Warning}, 1, nullptr, nullptr, 0s,
                              sorting::kIntroPopups);
    game.Advance(3s);
    game.Tap("Inform/confirm");
    EXPECT_FALSE(game.CanTap("Plain/button"));
    ui.HideLoadscreen();
    game.Tap("Plain/button");
    EXPECT_THAT(heard(), ElementsAre("loading_show", "loading_idle", "loading_hide"));

    game.platform.audio.played.clear();
    // False switches the music off here, and the overlay's clips go silent with it.
    Entry::Sound().MuteMusic(false);
    ui.ShowLoadscreen();
    game.Advance(3s);
    ui.HideLoadscreen();
    EXPECT_THAT(heard(), testing::IsEmpty());
}

TEST_F(Frame, PopupsQueueByWeightAndThenByArrival) {
    Ask("first", 1);
    Ask("second", 1);
    Ask("heavy", 3);
    EXPECT_EQ(game.FindAll("Inform").size(), 1);
    for (const char* button : {"Inform/confirm", "Inform/cancel", "Inform/confirm"}) game.TapWhenReady(button);
    // The heavier popup takes the place of "first", though that one was shown earlier. "first"
    // then returns ahead of "second", which has the same weight but came later.
    EXPECT_THAT(answers, ElementsAre("heavy yes", "first no", "second yes"));
    EXPECT_TRUE(game.CanTap("Plain/button"));
}

TEST_F(Frame, AMessageHasTheButtonsOfItsKindAndNeverNone) {
    // The flag tells whether a cancel button is expected. The bare 7 must still give a popup that
    // can be confirmed.
    const std::pair<InformPanel, bool> kinds[] = {{InformPanel::Warning, false},
                                                  {InformPanel::Choice, true},
                                                  {InformPanel::Inform, false},
                                                  {static_cast<InformPanel>(7), false}};
    for (const auto& [panel, asks] : kinds) {
        int confirmed = 0;
        Entry::Popups().ShowPopup(UIpopupType::INFORM, InformPopupData{panel, "", "quit_description"}, 1,
                                  [&](UIBasePopup&) { ++confirmed; });
        game.Advance(0.6s);  // Past the moment in which a question takes no tap.
        EXPECT_EQ(game.CanTap("Inform/cancel"), asks) << static_cast<int>(panel);
        EXPECT_EQ(game.TextOf("Inform/title"), Entry::Locale().Get("warning_label"));
        EXPECT_EQ(game.TextOf("Inform/message"), Entry::Locale().Get("quit_description"));
        game.Tap("Inform/confirm");
        EXPECT_EQ(confirmed, 1);
        // Lets the answered popup go before the next one is looked up under the same name.
        game.Advance(0.3s);
    }
}

TEST_F(Frame, APopupThatIsClosedAlreadyTouchesNothing) {
    const Ref<UIBasePopup> closed = Ask("closed", 1, 2s), dropped = Ask("dropped", 1);
    closed->OnConfirm();
    const std::size_t closables = ui.ClosableStack.Count();
    // The popup was already confirmed, so this must neither record a second answer nor take
    // another entry off the stack.
    closed->OnCancel();
    EXPECT_EQ(ui.ClosableStack.Count(), closables);

    Entry::Popups().HideAll();
    dropped->OnConfirm();
    EXPECT_THAT(answers, ElementsAre("closed yes"));
    game.Advance(1.9s);
    EXPECT_TRUE(closed);
    // This makes 2.1 s since the confirmation, past the removal delay of 2 s, so the reference
    // turns empty.
    game.Advance(0.2s);
    EXPECT_FALSE(closed);
}

TEST_F(Frame, APopupThatCannotBeMadeLeavesTheScreenUsable) {
    game.ExpectError("There is no popup resource for INFORM");
    game.ExpectError("any_cast");
    // An int is not the data this popup expects, so the cast fails. The manager has to report
    // that, return null and leave no block on the screen.
    EXPECT_EQ(Entry::Popups().ShowPopup(UIpopupType::INFORM, 42), nullptr);
    EXPECT_TRUE(game.CanTap("Plain/button"));
}

TEST_F(Frame, AButtonThatIsOffLooksDimmedAndOnlyRealClicksRaiseItsEvent) {
    auto& button = game.Get<SimpleButton>("Plain/button");
    const int& clicks = window.As<PlainWindow>()->clicks;
    int events = 0;
    button.OnClickEvent.Subscribe(button, [&] { ++events; });
    game.Tap("Plain/button");
    game.Tap("Plain/button");
    button.SimulateClick();
    button.SetInteractable(false);
    game.Tap("Plain/button");
    game.Advance(0.3s);

    // Two taps and one simulated click reach the handler, but only the two taps raise the event;
    // the tap on the disabled button counts for neither.
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(events, 2);
    EXPECT_LT(button.Root().Alpha, 1);
    EXPECT_EQ(button.Root().Size, Vec2(300, 100));

    // The button is switched on first so that the next switching off happens with dimming
    // disabled.
    button.SetInteractable(true);
    button.DimsWhenDisabled = false;
    button.SetInteractable(false);
    EXPECT_EQ(button.Root().Alpha, 1);
}

}  // namespace
}  // namespace keeneye

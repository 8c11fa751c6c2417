/*
 * Ties tutorial stages to nodes of the screens. Highlight puts an element for one stage on a node,
 * with the look and the hand that go with it, and Trigger adds an activator that can set a stage
 * off. In the first match FirstMatchGuide does the rest: it waits for the round, points out a
 * difference, and moves the tutorial on when the player finds one. If the match ends early, it
 * abandons the tutorial.
 */
#include "game/tutorial/guided_screens.h"

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/match/gameplay_manager.h"
#include "game/match/match_views.h"
#include "game/match/state/game_user.h"
#include "game/match/state/round_state.h"
#include "game/match_ui/screen/picture/ui_difference.h"
#include "game/server/server_manager.h"
#include "game/tutorial/pointers.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/ui_tutorial_element.h"
#include "game/tutorial/ui_tutorial_trigger_activator.h"
#include "game/ui/kit/kit.h"
#include "game/ui/sorting_orders.h"

namespace keeneye::guide {
namespace {

using enum TutorialStageType;
using Kind = TutorialTriggerButtonType;

constexpr Kind kOnlyShown = Kind::UIStateButton;

bool IsOver() {
    return Entry::Tutorial().IsTutorialFullComplete();
}

// Draws a golden line with a dark one 4 outside it. The outer radius is larger by the same 4,
// which keeps the corners parallel. The fade to 0.6 and back repeats for as long as the ring is
// there.
void AddRing(Node& parent, const Place& place, Vec2 size, float radius) {
    Node& ring = parent.Add<Shape>("ring", place, size, kit::kGold, radius, 8.f);
    ring.Add<Shape>("edge", Stretch(-4), {}, kit::Night.Lip, radius + 4, 5.f);
    tween::Fade(ring, 0.6f, 0.6s).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
}

/// A node that shows a golden line around `node`.
Node& Outline(Node& node) {
    Node& outline = node.AddChild("tutorial_highlight", Stretch());
    AddRing(outline, Stretch(-16, -16, -16, -22), {}, 48);
    return outline;
}

// `hand` is the hand's offset, and `target` is the node to point at when that is not `node`
// itself. The element gets its data before Init.
void Highlight(Node& node, TutorialStageType stage, Kind kind, Ref<Node> look, Vec2 hand = {}, Ref<Node> target = {}) {
    auto& element = node.AddComponent<UITutorialElement>();
    element.highlight = std::move(look);
    element.SetData(target ? target : Ref(node), stage, sorting::kTutorialTarget, kind, hand, 1);
    element.Init(stage, false);
}

/// Only for a stage that is on its way, since a trigger locks the input whatever comes of it.
void Trigger(Node& node, TutorialStageType stage, Seconds delay,
             ActivationTriggerType when = ActivationTriggerType::OnCreated) {
    if (!Entry::Tutorial().IsTutorialActive) return;
    node.AddComponent<UITutorialTriggerActivator>(UITutorialTriggerActivator::Settings{stage, when, delay});
}

/// Points out the first difference, and leaves the stages that end with a find.
class FirstMatchGuide final : public Component {
    void Start() override { StartRoutine(Lead()); }

    /// A match that ends before its lessons do is led anew from the main screen.
    void Update() override {
        if (!Entry::Game().IsActive() && !_isThrough) Stop();
    }
    void OnDestroy() override {
        if (!_isThrough) Stop();
    }

    void Stop() {
        // Set first, so that Update and OnDestroy do not stop the guide a second time.
        _isThrough = true;
        StopAllRoutines();
        if (Entry::Tutorial().IsFirstMatch) Entry::Tutorial().Abandon();
    }

    Routine Lead() {
        // RoundData is asked first, so the published round is not touched before there is one.
        co_await WaitUntil([] { return Entry::Game().RoundData() && PublishedRound().View(); });
        PointOutDifference(*PublishedRound().View());
        // Each call waits for its own stage, so the two finds have to come one after the other.
        co_await LeaveWithNextFind(FirstMatch_0_3);
        co_await LeaveWithNextFind(FirstMatch_3);
        _isThrough = true;
    }

    static Routine LeaveWithNextFind(TutorialStageType stage) {
        co_await WaitUntil([stage] { return Entry::Tutorial().IsTutorialStageActive(stage); });
        const auto finds = [] { return PublishedRound().User().DifferencesFoundedTotalForCurrentRound(); };
        // Counted once the stage is active, so earlier finds do not end it. With 1 found by then,
        // the stage ends when the total reaches 2.
        const int before = finds();
        co_await WaitUntil([&] { return finds() > before; });
        Entry::Tutorial().NextTutorialStage();
    }

    /// With a ring in both copies. They lie outside the pictures' node, which would clip the hand.
    void PointOutDifference(IPictureHolderView& picture) {
        Node& pointer = Root().Parent()->AddChild("first_difference", Stretch());
        Node& rings = pointer.AddChild("rings");
        Vec2 hand{0};
        // The lambda holds locals by reference and `hand` is read right after the call, so this
        // relies on being called back before HaveHintToOpen returns. Without a call there are no
        // rings, and the hand stays at the centre.
        picture.HaveHintToOpen([&](int easiest) {
            for (const UIDifference* area : Root().GetAllInChildren<UIDifference>()) {
                // Each picture has an area with this id, and both get a ring. The hand ends up at
                // the last one visited.
                if (area->ID() != easiest || !area->Root().IsActiveInHierarchy()) continue;
                const Rect box = area->Root().WorldRect();
                hand = box.Center() - pointer.WorldPosition();
                AddRing(rings, At(hand.x, hand.y), box.Size() + 24.f, 40);
                // Moves the fingertip off the centre, towards the side where the hand hangs. For a
                // box of 100 by 80 that is 25 right and 20 down, or 20 up where the hand is turned
                // over near the bottom.
                hand += box.Size() * Vec2(0.25f, hand.y < HandBehvaiour::kTurnsBeyond.y ? 0.25f : -0.25f);
            }
        });
        Highlight(pointer, FirstMatch_0_3, kOnlyShown, rings, hand);
    }

    bool _isThrough = false;
};

/// Whoever has won the first level needs no first match, even if the game was closed before the guide's last word.
void SkipFirstMatchOnceWon() {
    TutorialManager& tutorial = Entry::Tutorial();
    if (tutorial.IsTutorialActive || tutorial.IsTutorialComplete(TutorialType::FirstMatch)) return;
    if (Entry::Content().Profile.CurrentLevelID <= 1) return;
    // Completed here and reported to the server as well, so that both agree on the step.
    tutorial.CompleteTutorial(TutorialType::FirstMatch, true, true);
    Entry::Server().CompleteTutorialStep(static_cast<int>(TutorialType::FirstMatch));
}

}  // namespace

// The two buttons wait for stages of different tutorials. The one stage triggered from this screen
// is FirstMatch_4.
void MainScreen(Node& screen, Node& play, Node& estate) {
    if (IsOver()) return;
    SkipFirstMatchOnceWon();
    Highlight(play, FirstMatch_0_1_1, Kind::SimpleButton, Outline(play), {-20, 64});
    Highlight(estate, GoldenTree_1, Kind::SimpleButton, Outline(estate), {44, 0});
    Trigger(screen, FirstMatch_4, 0s);
}

// Stages 0_2 and 2 are set off by triggers, while the guide leads 0_3 and 3. Other matches get
// none of this.
void MatchScreen(Node& pictures, Node& hint) {
    if (!Entry::Tutorial().IsFirstMatch) return;
    Highlight(pictures, FirstMatch_0_2, kOnlyShown, nullptr);
    Trigger(pictures, FirstMatch_0_2, 0.1s);
    pictures.AddComponent<FirstMatchGuide>();
    Highlight(hint, FirstMatch_2, Kind::SimpleButton, Outline(hint), {60, 40});
    // Waits for the hint to be enabled, not just built.
    Trigger(hint, FirstMatch_2, 0.8s, ActivationTriggerType::OnEnabled);
}

void EstateScreen(Node& screen, Node& tree, Node& back) {
    if (IsOver()) return;
    // The tree raises itself.
    Highlight(tree.AddChild("tutorial_pointer"), GoldenTree_2, Kind::GoldenTree, nullptr, {30, 0}, tree);
    Highlight(back, GoldenTree_3, Kind::SimpleButton, Outline(back), {24, -24});
    Trigger(screen, GoldenTree_2, 0.8s);
}

// Marks the targets without a trigger, so opening the popup starts no stage by itself.
void QuestsPopup(Node& goals, Node& calendar, Node& close) {
    if (IsOver()) return;
    Highlight(goals, SecondMatch_0, kOnlyShown, nullptr);
    Highlight(calendar, SecondMatch_1, kOnlyShown, Outline(calendar));
    Highlight(close, SecondMatch_2, Kind::SimpleButton, Outline(close), {-20, -24});
}

}  // namespace keeneye::guide

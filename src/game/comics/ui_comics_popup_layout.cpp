/*
 * Builds the node trees of the comics popup, its page and its slots, and fills the references that
 * their other methods use. The popup adds the page, hands it five slots grouped by ground, and
 * adds a tap zone stretched over the window. Some values set here are only a start: SetObject
 * moves the bubbles that hang on top, and ShowReplica sets the speech bubble's height.
 */
#include "engine/widgets/cover.h"
#include "game/comics/global_context.h"
#include "game/comics/ui_comics_popup.h"
#include "game/ui/kit/kit.h"
#include "game/ui/sorting_orders.h"

namespace keeneye {
namespace {

constexpr Color kLine = Color::Hex(0x2B1F4D);
constexpr float kLineWidth = 6;
constexpr Vec2 kBackgroundSize{2560, 1440};

/// A flat box with the page's ink line around it.
Node& InkedBox(Node& parent, std::string name, const Place& place, Vec2 size, Color fill, float radius) {
    Node& box = parent.Add<Shape>(std::move(name), place, size, fill, radius);
    box.AddComponent<Shape>(kLine, radius, kLineWidth);
    return box;
}

}  // namespace

void UIComicsPopup::Build() {
    _globalContext = Root().Add<GlobalContext>("page", Stretch());
    // The place in a ground's list is the slot number that actions use, counted from 1, so
    // reordering a list moves the figures of existing stories.
    const auto slot = [this](const char* name, const Place& place, const SlotContext::Bubbles& bubbles) {
        return Ref(Root().Add<SlotContext>(name, place, {}, bubbles));
    };
    // The two in front are cut off by the window's lower edge. They speak at different heights, so both can at once.
    _globalContext->Initialize({
        {GROUND_TYPE::MIDGROUND,
         {slot("midground_1", At(-250, -370), {{0, 56}, anchor::Bottom}),
          slot("midground_2", At(0, -370), {{0, 56}, anchor::Bottom}),
          slot("midground_3", At(250, -370), {{0, 56}, anchor::Bottom})}},
        {GROUND_TYPE::FOREGROUND,
         {slot("foreground_1", At(anchor::Bottom, -650, 0), {{560, 850}, anchor::Left}),
          slot("foreground_2", At(anchor::Bottom, 650, 0), {{-560, 624}, anchor::Right})}},
    });

    _tapZone = Root().Add<SimpleButton>("tap_zone", Stretch());
    _tapZone->EnableAnimations = false;
}

void GlobalContext::Build() {
    kit::Backdrop(Root());
    _background = Root().Add<Image>("background", Stretch());
    _backgroundOverlay = Root().Add<Image>("background_overlay", {}, kBackgroundSize);
    _backgroundOverlay->Root().AddComponent<Cover>(kBackgroundSize);

    Node& captions = Root().AddChild("captions", Stretch());
    captions.SortingOrder = sorting::kComicsCaptions;
    captions.Add<Shape>("margin", Stretch(-30), {}, kit::Cream.Top, 74.f, 50.f);
    captions.Add<Shape>("line", Stretch(18), {}, kLine, 26.f, kLineWidth + 2);

    _narrativeBubble = InkedBox(captions, "narrative", At(anchor::Bottom, 0, 110), {1040, 136}, kit::Yellow.Top, 16);
    _narrativeLabel = kit::Text(*_narrativeBubble, "text", Stretch(36, 14, 36, 14), {}, kit::Ink(40).Wrapped());
    _narrativeBubble->SetActive(false);

    _timestamp = InkedBox(captions, "timestamp", At(anchor::TopLeft, 330, -92), {540, 84}, kit::Violet.Bottom, 16);
    _timestamp->Rotation = 2;
    _timstampLabel = kit::Text(*_timestamp, "text", Stretch(24, 8, 24, 8), {}, kit::Light(40));
    _timestamp->SetActive(false);

    Node& next = kit::IconFace(captions, "next", kit::Green, At(anchor::BottomRight, -104, 104), 96, "icon_arrow");
    // The arrow sways between -104 and -92 without end.
    tween::MoveX(next, -92, 0.6s).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
}

void SlotContext::Build() {
    constexpr Vec2 kSpeechSize{700, 170}, kThoughtSize{760, 290};
    // A unit step from the bubble's middle towards its tail: (0, -1) for Bottom, (-1, 0) for Left.
    const Vec2 outwards = (_bubbles.TailSide - anchor::Center) * 2.f;
    // A bubble on top grows upwards from its lower edge when ShowReplica changes its height; one
    // at the side grows both ways from its centre.
    const Place place =
        At(_bubbles.Position.x, _bubbles.Position.y).Pivoted(HasBubblesOnTop() ? anchor::Bottom : anchor::Center);
    const kit::TextStyle style = kit::Ink(42).Wrapped().Colored(kLine);

    _objectImage = Root().Add<Image>("object", At(0, 0).Pivoted(anchor::Bottom));
    // Both bubbles hang from one node, so SetObject can lift them together and SetPriority can
    // sort them apart from the figure.
    _textCanvas = Root().AddChild("bubbles");

    _replica = InkedBox(*_textCanvas, "replica", place, kSpeechSize, kWhite, 56);
    // The tail is drawn pointing down, with its root on the bubble's line.
    Node& tail = kit::Icon(*_replica, "speech_tail", At(_bubbles.TailSide, 0, 0), 140);
    // Bottom gives 0 and leaves the tail pointing down, Left gives -90 and Right 90.
    tail.Rotation = 90 * outwards.x;
    // The fixed width of 610 makes the text wrap; ShowReplica then measures the height that it
    // needs.
    _replicaLabel = kit::Text(*_replica, "text", {}, {kSpeechSize.x - 90, 0}, style);

    _thoughts = _textCanvas->Add<Image>("thoughts", place, kThoughtSize, kit::SpriteOf("thought_cloud")).Root();
    // Two shrinking puffs lead away from the cloud: straight down at (0, -14) and (0, -58) for
    // Bottom, slanting down at (-14, -14) and (-58, -58) for Left.
    for (const auto [distance, size] : {std::pair{14.f, 44.f}, {58.f, 26.f}}) {
        const Vec2 at = outwards * distance - Vec2(0, outwards.x != 0 ? distance : 0);
        InkedBox(*_thoughts, "puff", At(_bubbles.TailSide, at.x, at.y), Vec2(size), kWhite, kRound);
    }
    _thoughtsLabel = kit::Text(*_thoughts, "text", Stretch(100, 62, 100, 62), {}, style.Colored(kit::Violet.Lip));
}

}  // namespace keeneye

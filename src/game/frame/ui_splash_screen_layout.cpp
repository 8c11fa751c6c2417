#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "game/frame/ui_splash_screen.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

Node& Picture(Node& parent, std::string_view spriteId, const Place& place) {
    Image& image = kit::Icon(parent, spriteId, place, 0);
    image.SetNativeSize();
    return image.Root();
}

/// Rocks a node gently for as long as it lives.
void Sway(Node& node, float fromDegrees, float toDegrees, Seconds eachWay) {
    node.Rotation = fromDegrees;
    tween::Rotate(node, toDegrees, eachWay).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
}

}  // namespace

void UISplashScreen::Build() {
    kit::Backdrop(Root());
    // The rest comes in whole, so that the first frame of the game shows the backdrop alone rather than some of it.
    Node& scene = Root().AddChild("scene", Stretch());
    Picture(scene, "splash_sky", At(anchor::Top, 0, 0).Pivoted(anchor::Top));
    kit::Rays(scene, At(0, 170), 1250, kit::Violet.Top.WithAlpha(0.3f));
    Picture(scene, "splash_hills", At(anchor::Bottom, 0, 0).Pivoted(anchor::Bottom));
    Sway(Picture(scene, "splash_photo_left", At(-700, 130)), 9, 5, 2.6s);
    Sway(Picture(scene, "splash_photo_right", At(700, 130)), -5, -9, 3.1s);
    Picture(scene, "splash_logo", At(0, 170));

    _loadingTransform = scene.AddChild("loading", At(anchor::Bottom, 0, 110));
    _progressBar = kit::ProgressBar(*_loadingTransform, At(0, 0), 1000, kit::Green);

    _menuTransform = scene.AddChild("menu", At(anchor::Bottom, 0, 120));
    _playButton = kit::IconButton(*_menuTransform, "play", kit::Green, At(0, 0), 150, "icon_play");
    _facebookButton = kit::IconButton(*_menuTransform, "social", kit::Blue, At(190, 0), 120, "icon_element_1");
    Engine::Current().Scene().ShowWhenReady(scene);
}

}  // namespace keeneye

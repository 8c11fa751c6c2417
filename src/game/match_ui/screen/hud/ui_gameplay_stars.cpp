/*
 * Fills a bar with the progress of the round and plays a star's animation as the bar gets near it.
 * `Initialize` has to run first for each round, as it sets the number of stars, from which their
 * places follow.
 */
#include "game/match_ui/screen/hud/ui_gameplay_stars.h"

#include "engine/assets/template.h"
#include "engine/skeleton/skeleton.h"
#include "game/frame/entry.h"
#include "game/frame/resource_manager.h"
#include "game/media/sound_manager.h"
#include "game/ui/kit/kit.h"

namespace keeneye {

void UIGameplayStars::Build() {
    Root().AddComponent<Shape>(kit::Night.Lip, kRound);
    _progress = Root().Add<Shape>("fill", Stretch(6), {}, RoundedStyle{kRound, kit::Yellow.Top, kit::Yellow.Bottom});
    _progress->FillAmount = 0;
    _starHolder = Root().AddChild("stars", Stretch(20, 0, 20, 0));
}

void UIGameplayStars::Initialize(int picturesAmount) {
    // A glide left from the round before would go on writing to the bar.
    _fill.Kill();
    _progress->FillAmount = 0;
    _litStars = 0;
    _starHolder->DestroyChildren();
    // Sized before the loop because `Border` divides by the number of stars: 4 pictures put them
    // at 0.25, 0.5, 0.75 and 1.
    _stars.assign(picturesAmount, nullptr);

    const auto figure = Entry::Resources().GetResource<Template>("round_star");
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        const Ref<Node> star = figure ? figure->Instantiate(*_starHolder) : nullptr;
        star->SetPlace(At({Border(i), 0.5f}, 0, 2));
        _stars[i] = star->GetInChildren<Skeleton>();
        // Holds the star on the first frame of the animation that lights it later.
        _stars[i]->SetAnimation(0, "start", false)->TimeScale = 0;
    }
}

void UIGameplayStars::UpdateProgress(float totalProgress, Seconds animationTime, float animationOffset) {
    _fill.Kill();
    _fill =
        tween::Value(*this, _progress->FillAmount, totalProgress, animationTime, [this, animationOffset](float fill) {
            // A loop, as one frame can carry the bar past several stars. With 4 stars and an
            // offset of 0.05, the first lights at 0.2.
            while (_litStars < _stars.size() && fill >= Border(_litStars) - animationOffset) {
                _stars[_litStars++]->SetAnimation(0, "start", false);
                // Already counted up, so the first star plays "star_1".
                Entry::Sound().PlaySound(Format("star_{0}", _litStars));
            }
            _progress->FillAmount = fill;
        });
    _fill.SetEase(Ease::Linear);
}

}  // namespace keeneye

#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "game/ads/ads_type.h"

namespace keeneye {

class SimpleButton;

/// A strip that offers coins for a video, for as long as the player has videos left today.
///
///     _adsButton = card.Add<AdsOffer>("ads_offer", At(0, -300), AdsOffer::kSize);
class AdsOffer final : public Component {
public:
    /// The size that it looks best at; it can be made wider or a little narrower.
    static constexpr Vec2 kSize{720, 128};

    /// Without `enableAutoStart` it neither hides by itself nor binds its button.
    explicit AdsOffer(AdsType type = AdsType::Coins, bool enableAutoStart = true)
        : _type(type), _enableAutoStart(enableAutoStart) {}

    /// Unfolds from its left edge.
    void PlayAppearAnimation();

protected:
    void Build() override;
    void Start() override;

private:
    Routine RevealParts();

    AdsType _type;
    Ref<SimpleButton> _watchButton;
    Ref<Node> _titleLabel, _adsIcon;
    bool _enableAutoStart;
};

}  // namespace keeneye

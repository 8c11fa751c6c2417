#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace keeneye {

class LocalizedText;
struct PromoInfo;

/// A pill with a stopwatch that shows, second by second, how long the promos still run.
class PromoTimer final : public Component {
public:
    void Restart();

protected:
    void Build() override;

private:
    Ref<LocalizedText> _text;
    Tween _tween;
};

/// The shop's banner with the name of the running promo and its time.
class UIPromoDiscount final : public Component {
public:
    /// Null hides the banner.
    void Initialize(const PromoInfo* promo);

protected:
    void Build() override;

private:
    Ref<LocalizedText> _label;
    Ref<PromoTimer> _promoTimer;
};

}  // namespace keeneye

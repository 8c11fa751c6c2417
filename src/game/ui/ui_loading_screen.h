#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/ui/sorting_orders.h"

namespace keeneye {

class AudioSource;
class LocalizedText;

/// The full-screen overlay that locks the input between screens. It is also the backdrop of the match popups, which
/// is why each caller chooses its sorting order.
class UILoadingScreen final : public Component {
public:
    bool IsShown() const { return _isShown; }

    /// When it is shown already, only calls `onComplete`.
    void Show(const Action& onComplete = nullptr, int sortingOrder = sorting::kLoadingOverlay);
    /// With `force` it goes without a sound and leaves the input lock as it is.
    void Hide(bool force = false);
    /// What it says while it is shown; each `Show` begins with "Loading…".
    void Say(const std::string& textKey);
    void SetScale(float scale);

protected:
    void Build() override;
    void Update() override;

private:
    /// Only while the music is switched on.
    void Play(const std::string& clip);

    Ref<Node> _graphics, _pattern, _emblem;
    Ref<LocalizedText> _label;
    Ref<AudioSource> _soundSource;
    Tween _idleSound;
    Seconds _bareSince{0};
    bool _isShown = false;
};

}  // namespace keeneye

#pragma once

#include <functional>
#include <optional>

#include "engine/draw/silhouette.h"
#include "game/data/vanity_data.h"
#include "game/ui/buttons.h"

namespace keeneye {

class Image;
class ParticleSystem;
class Skeleton;
class VanityTapZone;
struct ComponentSource;

/// The side of the upgrade popup whose arrow points at the item.
enum class VanityDirection { Left = 1, Up = 2, Right = 3, Down = 4 };
/// Chooses among the repair kit's animations.
enum class VanitySize { SMALL, MEDIUM, BIG };
/// Whose sprite the upgrade particles outline.
enum class ShapeRendererType { SpriteRenderer, TapZone };

/// One item in the estate's landscape: the look of its chosen grade, with a lock or an upgrade pointer on it.
/// It does nothing until it is initialised, and then follows the profile.
class Vanity final : public UIButtonBase {
public:
    using Callback = std::function<void(Vanity&)>;

    explicit Vanity(const ComponentSource& source);

    /// Raised after a tap on an available item.
    Event<> OnVanityClick;
    keeneye::VanityType VanityType;
    /// Where the upgrade popup's panel goes, from the middle of the canvas.
    Vec2 PopupOffset;

    void Initialize(Callback callback);
    void Refresh(bool force = false);
    void OnDataChanged() { Refresh(); }
    /// Shows the last grade, until the chosen one changes or a refresh is forced.
    void ForceFullUpgrade();

    /// The item as the last refresh found it; none when the content lacks it.
    const std::optional<keeneye::VanityData>& VanityData() const { return _vanityData; }
    VanityDirection GetDirection() const { return _direction; }

    void Highlight(bool isHighlight, int order = 0, bool withShadow = false);
    /// `onMiddle` is the moment to put the new look in place.
    void PlayUpgradeAnimation(Action onComplete, Action onMiddle);
    void LockRefresh(bool isLocked) { _lockRefresh = isLocked; }
    void LockInteractable(bool isLocked);

    void OnClick() override;
    void OnPressStart() { _currentTimeToClick = Time::Now(); }
    /// Searches for the repair kit: the skeleton of the last child that has one.
    void SFRK();

    bool Covers(Vec2 point, const Rect& rect) const override;
    void OnPointerDown(const PointerEvent&) override { OnPressStart(); }

protected:
    void Build() override;

private:
    static constexpr int kNoGrade = -1;

    void FindData();
    void ShowGrade(int gradeIndex, bool keepsColor);
    void ExplainLock() const;
    void StartParticles();
    Routine Repair(Action onComplete, Action onMiddle);

    VanityDirection _direction;
    VanitySize _size;
    ShapeRendererType _renderer;
    /// Lies on the ground, under whatever stands.
    bool _isFlat;
    Vec2 _signPosition;
    std::string _upgradeAnimation;
    Seconds _upgradeTime;
    /// Particles a second.
    int _emmitValue;
    /// A longer press is no tap.
    Seconds _timeToClick{0.3};

    Ref<Image> _spriteRenderer;
    Ref<VanityTapZone> _tapZoneButton;
    Ref<Skeleton> _repairKit;
    Ref<Node> _lock, _pointer;
    /// The look, when it is a template.
    Ref<Node> vanityGO;
    Ref<ParticleSystem> _animation;
    /// Of the sprite that is shown. Worked out when the pointer first asks.
    mutable std::optional<Silhouette> _collider;

    Callback _callback;
    std::optional<keeneye::VanityData> _vanityData;
    Seconds _currentTimeToClick{0};
    int _oldRenderOrder = 0;
    int _currentGradeLevel = kNoGrade;
    bool _lockRefresh = false, _lockInteractable = false;
};

}  // namespace keeneye

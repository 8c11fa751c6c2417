/*
 * Plays a figure's animations in an endless chain, where the end of one picks the next at random.
 * Awake looks up the skeleton, Start begins the chain if there is one, and Type selects the pair
 * of animations to use.
 */
#include "game/home/estate/pet_animator.h"

#include "engine/assets/component_types.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"

namespace keeneye {

struct PetAnimator::Repertoire {
    PetType type;
    const char* idle;
    const char* action;
};

PetAnimator::PetAnimator(const ComponentSource& source) : Type(json::As<PetType>(source.Properties.at("petType"))) {}

void PetAnimator::Awake() {
    _animation = Root().GetInChildren<Skeleton>();
}

void PetAnimator::Start() {
    if (_animation) StartAnimation();
}

void PetAnimator::StartAnimation() {
    static constexpr Repertoire kRepertoires[] = {
        {PetType::Bird, "idle", "action"},          {PetType::Dog, "animation3", "animation4"},
        {PetType::Dog2, "animation", "animation6"}, {PetType::Horse, "idle", "action"},
        {PetType::BBQ, "idle", "action"},
    };
    // A type without an entry in the table starts nothing.
    for (const Repertoire& repertoire : kRepertoires) {
        if (repertoire.type != Type) continue;
        _animation->ClearTracks();
        Play(repertoire, false);
    }
}

void PetAnimator::Play(const Repertoire& repertoire, bool action) {
    constexpr float kIdleShare = 0.75f;
    // Neither animation loops, so the chain lives on this handler. A draw of 0.3 idles again, and
    // 0.8 plays the action.
    _animation->SetAnimation(0, action ? repertoire.action : repertoire.idle, false)->OnComplete =
        Guarded([this, repertoire] { Play(repertoire, Random().Value() >= kIdleShare); });
}

}  // namespace keeneye

#pragma once

#include "engine/scene/node.h"

namespace keeneye {

class Skeleton;
struct ComponentSource;

/// Keeps the figure below its node busy: it mostly idles, and now and then does its trick.
class PetAnimator final : public Component {
public:
    enum class PetType { Bird = 1, Dog = 2, Dog2 = 3, Horse = 4, BBQ = 5 };

    explicit PetAnimator(const ComponentSource& source);

    PetType Type;

    void StartAnimation();

protected:
    void Awake() override;
    void Start() override;

private:
    struct Repertoire;

    void Play(const Repertoire& repertoire, bool action);

    Ref<Skeleton> _animation;
};

}  // namespace keeneye

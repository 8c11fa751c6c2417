#pragma once

#include "engine/scene/node.h"

namespace keeneye {

class SimpleButton;

/// One star of a rating, filled or empty.
class UIStarItem final : public Component {
public:
    void Init(Action callback, bool fillStar);
    void SetStar(bool fillStar);

protected:
    void Build() override;

private:
    Ref<Node> _fillStar, _emptyStar;
    Ref<SimpleButton> _button;
};

}  // namespace keeneye

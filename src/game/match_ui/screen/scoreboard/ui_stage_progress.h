#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace keeneye {

/// One dot: a hollow that lights up when its difference is found.
class UIDifferenceStatus final : public Component {
public:
    void Find();
    void Reset();

protected:
    void Build() override;

private:
    Ref<Node> _image;
};

/// A row of dots, one for each difference of a picture.
class UIStageProgress final : public Component {
public:
    static constexpr float kDotPitch = 30;

    /// Makes the dots anew, and sizes the node to them.
    void Initialize(int differencesCount);
    /// Ids start at 1.
    void SetFounded(int id) { _instantiatedDifferences.at(id - 1)->Find(); }

protected:
    void Build() override;

private:
    std::vector<Ref<UIDifferenceStatus>> _instantiatedDifferences;
};

}  // namespace keeneye

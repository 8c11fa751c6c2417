#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace keeneye {

struct RoundStaticData;

/// The coming round at a glance: a row of dots for each of its pictures.
class UIPictureRows final : public Component {
public:
    /// One count for each picture.
    void Show(const std::vector<int>& differences);

protected:
    void Build() override;
};

std::vector<int> DifferencesByPicture(const RoundStaticData& round);

}  // namespace keeneye

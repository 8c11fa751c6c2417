#pragma once

#include "engine/scene/node.h"

namespace keeneye {

class Image;
class LocalizedText;

/// A league's coat of arms with its number on it, as large as its node.
class LeagueEmblem final : public Component {
public:
    /// `order` is the league's position on the ladder. Below 1 there is no number.
    void Show(int order);

protected:
    void Build() override;

private:
    Ref<Image> _arms;
    Ref<LocalizedText> _number;
};

}  // namespace keeneye

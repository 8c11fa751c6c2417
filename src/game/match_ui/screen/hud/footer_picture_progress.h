#pragma once

#include "engine/scene/node.h"

namespace keeneye {

class LocalizedText;
class UIStageProgress;

/// Counts the differences left in the player's picture. Its colour tells whether the player leads the round.
class FooterPictureProgress final : public Component {
public:
    static constexpr float TEXT_WIDTH = 55;
    static constexpr float IMAGE_BORDERS = 360;

    /// Starts on a picture with that many differences.
    void Set(int count);
    void ReceiveDifferenceFounded(int userID, int diffID);

protected:
    void Build() override;

private:
    void ShowLead();

    Ref<LocalizedText> _differencesLeftLabel;
    Ref<UIStageProgress> _progress;
    int _differencesLeft = 0;
};

}  // namespace keeneye

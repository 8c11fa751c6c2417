#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace keeneye {

class UIBasePopup;

/// The one voice of a start that is stuck. However many steps wait on the network, the player sees one message that
/// asks them to check the connection, or names what on this machine is at fault, and where. The steps that failed are
/// tried again when the player closes it, and a wait that ends by itself takes it away, unless the player still has to
/// answer it.
class StartUpWatchdog final : public Component {
public:
    /// A step has failed. `retry` runs when the player closes the message, with every other step that failed meanwhile.
    void Report(Action retry);
    /// Waits for as long as the network is unreachable, and says so meanwhile. Downloads in a match wait here too.
    Routine WaitForNetwork();
    /// Runs until `progress` reaches 1, and says so whenever it has stood still for `patience`. While another popup is
    /// up, or `progress` is nothing (not to be watched yet), the patience starts over, and so it does when the player
    /// has closed the message.
    Routine Watch(std::function<std::optional<float>()> progress, Seconds patience);

private:
    void Show();
    void AskForAnswer();
    void Answered();
    bool IsAnotherPopupUp() const;

    Ref<UIBasePopup> _message;
    std::vector<Action> _retries;
    /// A step failed or a wait stood still: only the player takes the message away.
    bool _needsAnswer = false;
    int _answers = 0;
};

}  // namespace keeneye

#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/pointer_target.h"
#include "engine/widgets/label.h"

namespace keeneye {

/// Shows the chosen one of several texts, and on a click a list of them all, named "option_0", "option_1" and so on.
class Dropdown : public PointerTarget {
public:
    struct Look {
        TextFormat Text;
        Color Ink, Paper, Edge, Chosen;
        int Columns = 1;
        /// The open list must be above everything around it.
        int ListSortingOrder = 0;
    };

    explicit Dropdown(const Look& look) : _look(look) {}

    /// Raised when the player picks another option.
    Event<int> OnValueChanged;

    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    void SetValue(int value);

    void OnPointerClick(const PointerEvent&) override { Open(); }

protected:
    void Build() override;
    void OnDisable() override { Close(); }

private:
    void Open();
    void Close();
    void Choose(int value);

    Look _look;
    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _caption;
    Ref<Node> _list;
};

}  // namespace keeneye

/*
 * Shows the chosen option as a caption and builds the list of options anew for each opening. Open
 * puts the list under the engine's root node, with a button across the screen that closes it and
 * one button per option that leads to Choose. Choose closes the list, stores the value and raises
 * the event; SetValue and SetOptions change the caption silently.
 */
#include "engine/widgets/dropdown.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/shape.h"

namespace keeneye {
namespace {

constexpr float kPadding = 18;
constexpr float kCornerRadius = 28;
constexpr float kRowHeight = 1.9f;  // In ems.
constexpr float kRowWidth = 8.5f;

}  // namespace

void Dropdown::Build() {
    // The right margin leaves room for an arrow.
    _caption = Root().Add<Label>("caption", Stretch(kPadding * 1.5f, 0, Root().Size.y, 0), {}, _look.Text);
    _caption->Tint = _look.Ink;
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    SetValue(_value);
}

void Dropdown::SetValue(int value) {
    // The cast comes before the subtraction, as an unsigned size of 0 would wrap. With 3 options,
    // 5 becomes 2; with none, the value is 0.
    _value = std::clamp(value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    _caption->Text = _options.empty() ? "" : _options[_value];
}

void Dropdown::Open() {
    Node& screen = Engine::Current().Root();
    _list = screen.AddChild("dropdown_list", Stretch());
    _list->SortingOrder = _look.ListSortingOrder;
    _list->Add<Button>("outside", Stretch()).OnClick.Subscribe(*this, [this] { Close(); });

    auto& panel = _list->Add<Shape>("panel", {}, {}, _look.Paper, kCornerRadius).Root();
    panel.AddComponent<Shape>(_look.Edge, kCornerRadius, 5.f);
    panel.AddComponent<PointerTarget>();
    for (int i = 0; i < static_cast<int>(_options.size()); ++i) {
        auto& row = panel.Add<Button>("option_" + std::to_string(i), {}, Vec2(kRowWidth, kRowHeight) * _look.Text.Size);
        row.OnClick.Subscribe(*this, [this, i] { Choose(i); });
        if (i == _value) row.Root().AddComponent<Shape>(_look.Chosen, kCornerRadius - kPadding / 2);
        auto& label = row.Root().Add<Label>("text", Stretch(kPadding, 0, kPadding, 0), {}, _look.Text);
        label.Tint = _look.Ink;
        label.Text = _options[i];
    }
    // Rebuilt at once, because the placing below reads `panel.Size`.
    panel.AddComponent<LayoutGroup>(LayoutGroup::Rules{_look.Columns, Vec2(0), anchor::TopLeft, Vec2(kPadding), true})
        .Rebuild();

    // Below the field, as far as the screen allows.
    const Vec2 wanted = Root().WorldRect().At(anchor::Bottom) - Vec2(0, (panel.Size.y + kPadding) / 2);
    // How far the panel's middle may be from the screen's: a height of 1000 and a panel of 400
    // leave 300 - 18 = 282.
    const Vec2 reach = (screen.Size - panel.Size) / 2.f - kPadding;
    // Not `std::clamp`, which needs ordered bounds: `reach` is negative when the panel is larger
    // than the screen.
    panel.Position = {std::max(-reach.x, std::min(wanted.x, reach.x)), std::max(-reach.y, std::min(wanted.y, reach.y))};
}

void Dropdown::Close() {
    if (_list) _list->Destroy();
}

void Dropdown::Choose(int value) {
    Close();
    // Picking the current option again only closes the list.
    if (value == _value) return;
    SetValue(value);
    OnValueChanged.Raise(value);
}

}  // namespace keeneye

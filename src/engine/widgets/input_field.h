#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/widgets/label.h"

namespace keeneye {

class Shape;

/// A box to type into. It takes the keyboard when it is pressed, and only characters that the font can show.
class InputField : public PointerTarget, public KeyboardTarget {
public:
    /// With `format.Wrap` the field holds several lines and Enter starts a new one; without, Enter ends the editing.
    InputField(const TextFormat& format, Color ink) : _format(format), _ink(ink) {}

    /// In UTF-16 units.
    int CharacterLimit = 1000;
    Event<> OnBeginEdit;
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    const std::string& Text() const { return _label->Text; }
    /// Raises `OnValueChanged` when that changes the text.
    void SetText(std::string_view text);
    /// Shown while the field is empty.
    Label& Placeholder() const { return *_placeholder; }

    bool IsFocused() const { return _focused; }
    void Focus();

    void OnPointerDown(const PointerEvent& event) override;
    void OnText(std::string_view text) override;
    void OnKey(Key key) override;
    void OnKeyboardLost() override;

protected:
    void Build() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// Replaces `count` characters from `from` on, and leaves the caret behind the new ones.
    void Replace(std::size_t from, std::size_t count, std::u32string_view with);
    void MoveCaret(std::size_t to);
    Vec2 PenAt(std::size_t index) const;

    TextFormat _format;
    Color _ink;
    Ref<Label> _label, _placeholder;
    Ref<Shape> _caret;
    std::u32string _characters;
    std::size_t _caretIndex = 0;
    Seconds _caretMovedAt{0};
    bool _focused = false;
};

}  // namespace keeneye

/*
 * Edits a line or block of text with keyboard and pointer. `_characters` holds the decoded text
 * that the caret indexes, while the label holds the encoded text that is shown; SetText updates
 * both together. Typing and deleting go through Replace, which calls SetText and so raises the
 * change event. Focus takes the keyboard and starts an edit, and OnKeyboardLost ends it.
 * LateUpdate places and blinks the caret from the label's layout.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/unicode.h"
#include "engine/engine.h"
#include "engine/widgets/shape.h"

namespace keeneye {
namespace {

constexpr Seconds kBlinkPeriod{1};
constexpr float kCaretWidth = 4;
constexpr float kCaretLift = 0.35f;  // Ems from the baseline to the middle of a line.
constexpr float kPlaceholderAlpha = 0.4f;

}  // namespace

void InputField::Build() {
    const float side = _format.Size * 0.6f, top = _format.Wrap ? side : 0;
    _placeholder = Root().Add<Label>("placeholder", Stretch(side, top, side, top), {}, _format);
    _placeholder->Tint = _ink.WithAlpha(kPlaceholderAlpha);
    _label = Root().Add<Label>("text", Stretch(side, top, side, top), {}, _format);
    _label->Tint = _ink;
    // A child of the label, anchored at its bottom left, so that PenAt gives its position
    // directly.
    _caret = _label->Root().Add<Shape>("caret", At(anchor::BottomLeft, 0, 0), {}, _ink, kRound);
    Root().Clips = true;
}

void InputField::SetText(std::string_view text) {
    std::string limited = unicode::Truncate(text, CharacterLimit);
    // Compared after the cut, so text that differs only beyond the limit raises no event.
    if (limited == Text()) return;
    _characters = unicode::Decode(limited);
    _label->Text = limited;
    // While editing, the caret stays where it is, or moves to the end of a shorter text.
    MoveCaret(_focused ? _caretIndex : _characters.size());
    OnValueChanged.Raise(limited);
}

void InputField::Focus() {
    Engine::Current().Input().GiveKeyboardTo(this);
    // A press on a field that is already focused begins no second edit.
    if (!std::exchange(_focused, true)) OnBeginEdit.Raise();
    MoveCaret(_characters.size());
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Focus();
    const Node& box = _label->Root();
    // Measured from the label's bottom left corner, like the pens.
    const Vec2 point = box.ToWorld().Inverse() * event.Position - box.LocalRect().Min;
    const auto distance = [&](std::size_t index) {
        // The line counts for far more than the place in it.
        const Vec2 offset = PenAt(index) + Vec2(0, kCaretLift * _label->Layout().FontSize) - point;
        return std::abs(offset.x) + 100 * std::abs(offset.y);
    };
    for (const std::size_t i : unicode::CharacterBounds(_characters)) {
        // The caret itself holds the best place so far. Focus has put it at the end, so the end
        // takes part from the start.
        if (distance(i) < distance(_caretIndex)) MoveCaret(i);
    }
}

void InputField::OnText(std::string_view text) {
    Font& font = Engine::Current().Font(_format.Weight);
    // Joiners and selectors stay, as they make one picture of an emoji sequence, but controls of direction go, as
    // they would turn what is typed after them.
    std::u32string typed = unicode::Decode(unicode::WithoutDirectionControls(text));
    std::erase_if(typed, [&](char32_t code) {
        return code == U'\n' ? !_format.Wrap : code < U' ' || (!unicode::IsInvisible(code) && !font.HasGlyph(code));
    });
    // Only the new text is cut to the room left. Otherwise SetText would cut the end of the old
    // text: with a limit of 4, typing "x" before "abcd" would give "xabc". The room is 0 if the
    // limit has been lowered below the present length.
    const int room = std::max(0, CharacterLimit - unicode::Utf16Length(Text()));
    Replace(_caretIndex, 0, unicode::Decode(unicode::Truncate(unicode::Encode(typed), room)));
}

void InputField::OnKey(Key key) {
    // The caret steps over what a reader sees as one character, and a key takes it away whole.
    const std::vector<std::size_t> bounds = unicode::CharacterBounds(_characters);
    // With bounds 0, 1, 4, 5 and the caret at 4, `after` is 5 and `before` is 1, so Backspace
    // removes the three codes from 1 to 4.
    const auto boundAfter = std::ranges::upper_bound(bounds, _caretIndex);
    const std::size_t after = boundAfter == bounds.end() ? _characters.size() : *boundAfter;
    const auto boundBefore = std::ranges::lower_bound(bounds, _caretIndex);
    const std::size_t before = boundBefore == bounds.begin() ? 0 : *std::prev(boundBefore);
    switch (key) {
        case Key::Backspace: return Replace(before, _caretIndex - before, {});
        case Key::Delete: return Replace(_caretIndex, after - _caretIndex, {});
        case Key::Left: return MoveCaret(before);
        case Key::Right: return MoveCaret(after);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(_characters.size());
        case Key::Enter:
            // Through OnText, so that a new line obeys the limit too.
            if (_format.Wrap) return OnText("\n");
            [[fallthrough]];
        case Key::Escape:
        case Key::Tab: return Engine::Current().Input().GiveKeyboardTo(nullptr);
        default: return;
    }
}

void InputField::OnKeyboardLost() {
    _focused = false;
    // A copy, as a listener may change the field's text while it reads the argument.
    OnEndEdit.Raise(std::string(Text()));
}

void InputField::LateUpdate() {
    _placeholder->SetActive(Text().empty());
    // Shown in the first half of each period since the last move: visible at 0.3 s, hidden at 1.7
    // s. A moving caret therefore stays visible.
    _caret->SetActive(_focused && std::fmod((Time::Real() - _caretMovedAt) / kBlinkPeriod, 1) < 0.5);
    if (!_focused) return;
    const float em = _label->Layout().FontSize;
    _caret->Root().Size = {kCaretWidth, em};
    _caret->Root().Position = PenAt(_caretIndex) + Vec2(0, kCaretLift * em);
}

void InputField::OnDisable() {
    // Without the check, an idle field would take the keyboard from another target.
    if (_focused) Engine::Current().Input().GiveKeyboardTo(nullptr);
}

void InputField::Replace(std::size_t from, std::size_t count, std::u32string_view with) {
    std::u32string edited = _characters;
    edited.replace(from, count, with);
    // Set before SetText, which keeps a focused field's caret and raises the event, so listeners
    // already meet the new place.
    _caretIndex = from + with.size();
    SetText(unicode::Encode(edited));
    // SetText returns early when nothing changed; this still limits the caret and restarts its
    // blinking.
    MoveCaret(_caretIndex);
}

void InputField::MoveCaret(std::size_t to) {
    _caretIndex = std::min(to, _characters.size());
    _caretMovedAt = Time::Real();
}

Vec2 InputField::PenAt(std::size_t index) const {
    const TextLayout& layout = _label->Layout();
    // Also the way out for an empty text.
    if (index >= layout.Characters.size()) return layout.End;
    // The caret stands before the character as it is read, which for right-to-left writing is at its right.
    const TextLayout::Character& character = layout.Characters[index];
    return unicode::IsRightToLeft(character.Code) ? character.Pen + Vec2(character.Advance, 0) : character.Pen;
}

}  // namespace keeneye

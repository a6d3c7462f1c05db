/*
 * Edits a string of UTF-32 characters and shows it through a label, a caret node and an optional
 * placeholder. Typing, deleting and SetText all go through Replace, which ends in MoveCaret and so
 * in Show; the label is up to date before ValueChangedEvt is raised. Focus and Blur only ask Input
 * for the change, and _focused itself is set in OnFocusChanged.
 */
#include "Engine/Ui/TextInput.h"

#include "Base/Text.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/Text.h"

namespace Zorvala {
namespace {

constexpr char32_t kMask = U'•';
constexpr float kBlinkSeconds = 1;

bool IsControl(char32_t character) {
    return character < U' ' || character == U'\x7F';
}

}  // namespace

ZORVALA_COMPONENT(TextInput);

std::string TextInput::Value() const {
    return EncodeUtf8(_characters);
}

void TextInput::SetText(std::string_view text) {
    Replace(0, _characters.size(), text);
}

void TextInput::SetPlaceholder(const std::string& text) {
    if (_placeholder) _placeholder->SetText(text);
}

void TextInput::SetMasked(bool masked) {
    _masked = masked;
    Show();
}

// A field that is not interactable refuses Focus and gives up the one it has; SetText still works
// on it.
void TextInput::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) Blur();
}

void TextInput::Focus() {
    if (_interactable && IsRunning()) World::Get<Input>().SetFocus(this);
}

void TextInput::DeclareFields(Fields& fields) {
    fields.Required("label", _label);
    fields.Required("caret", _caret);
    fields.Optional("placeholder", _placeholder);
    fields.Optional("shownFocused", _shownFocused);
    fields.Optional("masked", _masked);
    fields.Optional("interactable", _interactable);
    fields.Optional("limit", _limit);
    // Goes straight into _characters, past the limit, the control filter and ValueChangedEvt;
    // OnCreate shows it.
    if (std::string text; fields.Optional("text", text)) _characters = DecodeUtf8(text);
}

// The tapped place is measured before Focus can slide the label, and set after it, because
// OnFocusChanged puts the caret at the end.
void TextInput::OnPointerClick(const PointerEvent& event) {
    const Vec2 point = _label->GetNode()->InverseTransformPoint(event.WorldPosition).XY();
    const int index = _label->Layout().CaretIndexAt(point);
    Focus();
    MoveCaret(index);
}

void TextInput::OnKey(Key key) {
    switch (key) {
        case Key::Backspace:
            if (_caretIndex > 0) Replace(_caretIndex - 1, 1, {});
            return;
        case Key::Delete:
            return Replace(_caretIndex, 1, {});
        case Key::Left:
            // The index is unsigned: 0 - 1 would wrap round, and MoveCaret would clamp it to the
            // end of the text.
            return MoveCaret(_caretIndex > 0 ? _caretIndex - 1 : 0);
        case Key::Right:
            return MoveCaret(_caretIndex + 1);
        case Key::Home:
            return MoveCaret(0);
        case Key::End:
            return MoveCaret(_characters.size());
        case Key::Enter:
            Blur();
            return SubmittedEvt(Value());
        case Key::Escape:
            return Blur();
        default:
            return;
    }
}

void TextInput::OnText(std::string_view text) {
    Replace(_caretIndex, 0, text);
}

void TextInput::OnFocusChanged(bool focused) {
    _focused = focused;
    MoveCaret(_characters.size());
    if (!focused) EndEditEvt(Value());
}

void TextInput::OnCreate() {
    _label->SetPlain(true);
    Show();
}

void TextInput::Update() {
    if (!_focused) return;
    _blinkTime = std::fmod(_blinkTime + Time::Delta(), kBlinkSeconds);
    _caret->SetActive(_blinkTime < kBlinkSeconds / 2);
}

// `first` must not lie beyond the text, or erase throws; MoveCaret keeps _caretIndex within it.
// Deleting at the very end erases nothing and so raises no event.
void TextInput::Replace(size_t first, size_t count, std::string_view text) {
    const std::u32string before = _characters;
    _characters.erase(first, count);

    std::u32string inserted = DecodeUtf8(text);
    std::erase_if(inserted, IsControl);
    // The room is counted after the erase: with a limit of 5, pasting "xyz" behind "abcd" inserts
    // only "x". Text already over the limit gives a negative room, which as an unsigned count
    // would let everything in, hence the 0.
    if (_limit > 0) inserted = inserted.substr(0, std::max<ptrdiff_t>(0, _limit - std::ssize(_characters)));
    _characters.insert(first, inserted);

    MoveCaret(first + inserted.size());
    if (_characters != before) ValueChangedEvt(Value());
}

void TextInput::MoveCaret(size_t index) {
    _caretIndex = std::min(index, _characters.size());
    _blinkTime = 0;
    Show();
}

// Without the test, disabling this field would take the focus from whatever else holds it.
void TextInput::Blur() {
    if (_focused) World::Get<Input>().SetFocus(nullptr);
}

void TextInput::Show() {
    _label->SetText(EncodeUtf8(_masked ? std::u32string(_characters.size(), kMask) : _characters));
    if (_placeholder) _placeholder->SetActive(_characters.empty());
    if (_shownFocused) _shownFocused->SetActive(_focused);
    _caret->SetActive(_focused);
    if (_focused) {
        ShowCaret();
    } else {
        _slide = 0;
    }
    _label->GetNode()->SetAnchoredPosition({-_slide, _label->GetNode()->AnchoredPosition().Y});
}

// Moves the slide no further than the caret needs. With a room of 100, a text 250 wide and the
// caret at 180, a slide of 0 becomes 80, and the caret stands at the right edge. If the text then
// shrinks to 120 with the caret at its end, the slide falls to 20, so no blank is left behind it.
// The room must not be negative, or the lower bound of the clamp could pass the upper.
void TextInput::ShowCaret() {
    const TextLayout& layout = _label->Layout();
    const float x = layout.CaretPosition(static_cast<int>(_caretIndex)).X;
    const float room = std::max(0.f, _label->GetNode()->Parent()->Size().X - _caret->Size().X);
    _slide = std::clamp(std::min(_slide, layout.Size().X - room), std::max(0.f, x - room), std::max(0.f, x));
    _caret->SetAnchoredPosition({x - _slide, _caret->AnchoredPosition().Y});
}

}  // namespace Zorvala

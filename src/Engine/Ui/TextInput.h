#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"

namespace Zorvala {

class Text;

/// One line of text that the player edits. What is too long for the label's parent slides under the caret.
class TextInput : public Component, public IPressHandler, public IKeyHandler {
public:
    std::string Value() const;
    /// Raises ValueChangedEvt if the text changes. The limit holds here too.
    void SetText(std::string_view text);
    void SetPlaceholder(const std::string& text);
    const Ref<Text>& Placeholder() const { return _placeholder; }
    /// Shows a dot for each character.
    void SetMasked(bool masked);
    /// In characters; 0 is none.
    void SetCharacterLimit(int limit) { _limit = limit; }
    void SetInteractable(bool interactable);

    bool IsFocused() const { return _focused; }
    void Focus();

    void DeclareFields(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnKey(Key key) override;
    void OnText(std::string_view text) override;
    void OnFocusChanged(bool focused) override;

    Event<std::string> ValueChangedEvt;
    /// The player pressed Enter.
    Event<std::string> SubmittedEvt;
    /// The field lost the focus, by Enter or otherwise.
    Event<std::string> EndEditEvt;

protected:
    void OnCreate() override;
    void OnDisable() override { Blur(); }
    void OnRectChanged() override { Show(); }

private:
    void Update() override;

    /// Puts the text, as far as it is allowed, in the place of `count` characters, and the caret after it.
    void Replace(size_t first, size_t count, std::string_view text);
    void MoveCaret(size_t index);
    void Blur();
    void Show();
    void ShowCaret();

    Ref<Text> _label;
    Ref<Text> _placeholder;
    Ref<Node> _caret;
    Ref<Node> _shownFocused;
    bool _masked = false;
    bool _interactable = true;
    int _limit = 0;

    std::u32string _characters;
    size_t _caretIndex = 0;
    float _slide = 0;
    float _blinkTime = 0;
    bool _focused = false;
};

}  // namespace Zorvala

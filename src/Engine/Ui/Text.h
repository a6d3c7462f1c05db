#pragma once

#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/TextLayout.h"

namespace Zorvala {

class Sprite;

ZORVALA_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// Lettering in its node's rectangle. It shrinks to fit, and what still does not fit ends in an ellipsis; a side of no
/// size sets no limit. Light text is outlined in ink and dark text is not, unless `outline` gives a colour or "none".
class Text : public Graphic {
public:
    static constexpr int kAllCharacters = INT32_MAX;

    void DeclareFields(Fields& fields) override;

    /// As it was given, tags included (see `RichText`).
    const std::string& Value() const { return _value; }
    void SetText(std::string text);
    /// Shows tags as they are written: for whatever a player typed.
    bool IsPlain() const { return _isPlain; }
    void SetPlain(bool plain) { SetContent(_isPlain, plain); }

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { SetContent(_fontSize, size); }
    TextAlign Align() const { return _align; }
    void SetAlign(TextAlign align) { _align = align; }
    void SetWrap(bool wrap) { SetContent(_wrap, wrap); }
    /// Without fitting the text keeps its size, and overflows unless it has an ellipsis.
    void SetFit(bool fit) { _fit = fit; }
    void SetEllipsis(bool ellipsis) { _ellipsis = ellipsis; }
    /// A transparent colour for no outline; none to choose by the text's colour.
    void SetOutline(std::optional<Zorvala::Color> outline) { _outline = outline; }
    /// From the top of a capital down to the baseline.
    void SetGradient(std::vector<Zorvala::Color> stops) { _gradient = std::move(stops); }

    /// Tags do not count, and an icon is one character.
    int CharacterCount() const;
    /// Shows only the first characters, where they stand in the whole text.
    int VisibleCharacters() const { return _visibleCharacters; }
    void SetVisibleCharacters(int count) { _visibleCharacters = std::max(count, 0); }

    Vec2 PreferredSize(float maxWidth = 0) const override;
    /// The text as it is placed in the node's own space; it also gives the caret's positions.
    const TextLayout& Layout() const;

protected:
    void Draw(Painter& painter) override;

private:
    struct Measurement {
        float MaxWidth;
        Vec2 Size;
    };

    template <class T>
    void SetContent(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        ContentChanged();
    }
    void ContentChanged();
    const RichText& Content() const;
    Zorvala::Color OutlineColor() const;
    void DrawIcons(Painter& painter, std::span<const PlacedCharacter> characters) const;

    std::string _value;
    bool _isPlain = false;
    float _fontSize = 36;
    TextAlign _align = TextAlign::Center;
    bool _wrap = false;
    bool _fit = true;
    std::optional<bool> _ellipsis;
    float _minScale = 0.5f;
    float _lineHeight = 1.2f;
    std::optional<Zorvala::Color> _outline;
    bool _hasShadow = true;
    std::vector<Zorvala::Color> _gradient;
    int _visibleCharacters = kAllCharacters;

    // Worked out when first needed, so that text which nobody sees costs nothing.
    mutable std::optional<RichText> _content;
    mutable std::vector<Ref<Sprite>> _icons;
    mutable std::vector<Measurement> _measurements;
    mutable std::optional<TextBox> _arrangedIn;
    mutable TextLayout _layout;
};

}  // namespace Zorvala

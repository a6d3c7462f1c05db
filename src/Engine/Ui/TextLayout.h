#pragma once

#include "Engine/Ui/RichText.h"

#include <span>

namespace Zorvala {

class Font;

/// The room that a text has and how it may use it.
struct TextBox {
    /// A side that is not above 0 sets no limit.
    Rect Area;
    /// Where the text sits: (0, 0) is bottom left and (1, 1) top right.
    Vec2 Align{0.5f, 0.5f};
    bool Wrap = false;
    /// How far the text may shrink to fit; 1 forbids it.
    float MinScale = 1;
    /// What still does not fit ends in an ellipsis; otherwise it overflows.
    bool Ellipsis = false;
    /// In ems from one line to the next.
    float LineHeight = 1.2f;

    bool operator==(const TextBox&) const = default;
};

/// A character at its place.
struct PlacedCharacter {
    /// Its size is the one after shrinking.
    RichCharacter Style;
    /// On the baseline, at the character's left.
    Vec2 Pen;
    float Advance = 0;
};

/// Breaks text into lines, shrinks and cuts it to fit a box, and places each character.
class TextLayout {
public:
    /// In ems.
    static constexpr float kCapHeight = 0.72f;
    static constexpr float kIconSize = 1.15f;

    void Arrange(Font& font, const RichText& text, const TextBox& box);

    /// One for each character of the text, line breaks included, unless it was cut.
    std::span<const PlacedCharacter> Characters() const { return _characters; }
    Vec2 Size() const { return _size; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    float Scale() const { return _scale; }
    bool IsCut() const { return _isCut; }

    /// The middle of a caret that stands before the character at `index`, or after the last.
    Vec2 CaretPosition(int index) const;
    /// The caret place nearest to a point.
    int CaretIndexAt(Vec2 point) const;

private:
    struct Line {
        std::size_t Begin = 0;
        std::size_t End = 0;
        float Width = 0;
        /// That of its largest character.
        float Size = 0;
    };

    void Shrink(Font& font, const RichText& text);
    void BreakLines(Font& font, const RichText& text, float scale);
    Line FillLine(Font& font, std::size_t begin);
    void Measure(Line& line) const;
    void MeasureBlock();
    bool FitsWidth(float width) const;
    bool FitsHeight() const;
    bool Fits() const;
    void Cut(Font& font);
    void EndWithEllipsis(Font& font, Line& line);
    void Place();

    TextBox _box;
    std::vector<PlacedCharacter> _characters;
    std::vector<Line> _lines;
    Vec2 _size;
    Vec2 _endCaret;
    float _scale = 1;
    bool _splitsWord = false;
    bool _isCut = false;
};

}  // namespace Zorvala

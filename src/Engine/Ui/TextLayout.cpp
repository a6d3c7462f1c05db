/*
 * Breaks text into lines at full size, tries smaller scales if it does not fit, cuts what still
 * sticks out and then places the result. Until Place runs, Pen.X counts from the start of the
 * line, and the widths and cuts rely on that; Place turns it into the coordinates of the box, so
 * it comes last and once for each BreakLines. The caret methods read the placed characters.
 */
#include "Engine/Ui/TextLayout.h"

#include "Engine/Render/Font.h"

namespace Zorvala {
namespace {

/// In ems; keeps the outlines of neighbours from swallowing the gap between them.
constexpr float kLetterSpacing = 0.025f;
constexpr char32_t kEllipsis = U'…';
constexpr int kShrinkSteps = 6;
/// Lets a box that was sized from the text hold it in spite of rounding.
constexpr float kTolerance = 0.5f;

bool IsSpace(const PlacedCharacter& character) {
    return character.Style.Code == U' ' || character.Style.Code == U'\n';
}

// A line break takes no width but stays in the list, so that indices match the text. An icon of
// size 20 advances (1.15 + 0.025) * 20 = 23.5.
float AdvanceOf(Font& font, const RichCharacter& character) {
    if (character.Code == U'\n') return 0;
    return ((character.Icon ? TextLayout::kIconSize : font.Advance(character.Code)) + kLetterSpacing) * character.Size;
}

}  // namespace

void TextLayout::Arrange(Font& font, const RichText& text, const TextBox& box) {
    _box = box;
    _isCut = false;
    BreakLines(font, text, 1);
    if (!Fits() && box.MinScale < 1) Shrink(font, text);
    if (!Fits() && box.Ellipsis) Cut(font);
    Place();
}

// Halves the range between a scale that fits and one that does not; scale 1 has just failed in
// Arrange. From a MinScale of 0.5 it tries 0.75, then 0.875 if that fitted or 0.625 if not.
// MinScale itself is not tested here, so the text may still need a cut.
void TextLayout::Shrink(Font& font, const RichText& text) {
    float fitting = _box.MinScale;
    float tooLarge = 1;
    for (int step = 0; step < kShrinkSteps; ++step) {
        BreakLines(font, text, (fitting + tooLarge) / 2);
        (Fits() ? fitting : tooLarge) = _scale;
    }
    // The last try may have been too large, so the best scale is laid out again.
    BreakLines(font, text, fitting);
}

void TextLayout::BreakLines(Font& font, const RichText& text, float scale) {
    _scale = scale;
    _splitsWord = false;
    _characters.clear();
    // A copy of the unscaled style, so that repeated tries do not multiply their scales.
    for (RichCharacter style : text.Characters) {
        style.Size *= scale;
        style.Indent *= scale;
        _characters.push_back({.Style = style, .Advance = AdvanceOf(font, style)});
    }
    _lines.clear();
    for (std::size_t begin = 0; begin < _characters.size(); begin = _lines.back().End) {
        _lines.push_back(FillLine(font, begin));
    }
    MeasureBlock();
}

// Takes at least one character, or BreakLines would never end. With advances of 10 and a width of
// 30, "ab cd" breaks at the "c", whose end would be at 40, and the line goes back to just after
// the space.
TextLayout::Line TextLayout::FillLine(Font& font, std::size_t begin) {
    Line line{.Begin = begin, .End = begin};
    std::size_t lastBreak = begin;
    for (float pen = 0; line.End < _characters.size();) {
        PlacedCharacter& character = _characters[line.End];
        const RichCharacter& style = character.Style;
        if (line.End > begin) pen += font.Kerning(_characters[line.End - 1].Style.Code, style.Code) * style.Size;
        character.Pen.X = std::max(pen, style.Indent);
        pen = character.Pen.X + character.Advance;

        if (_box.Wrap && line.End > begin && !IsSpace(character) && !FitsWidth(pen)) {
            // A word with no break before it is split here. The flag makes Fits fail, so that
            // Shrink looks for a scale that keeps words whole.
            _splitsWord |= lastBreak == begin;
            line.End = lastBreak == begin ? line.End : lastBreak;
            break;
        }
        ++line.End;
        // The break belongs to the line it ends, so one at the very end of the text opens no
        // further line.
        if (style.Code == U'\n') break;
        if (style.Code == U' ' || style.Code == U'-') lastBreak = line.End;
    }
    Measure(line);
    return line;
}

// Trailing spaces do not widen a line, but they count for its size, which gives a line holding
// only a break its height.
void TextLayout::Measure(Line& line) const {
    line.Width = line.Size = 0;
    for (std::size_t i = line.Begin; i < line.End; ++i) {
        const PlacedCharacter& character = _characters[i];
        line.Size = std::max(line.Size, character.Style.Size);
        if (!IsSpace(character)) line.Width = character.Pen.X + character.Advance;
    }
}

void TextLayout::MeasureBlock() {
    _size = {};
    for (const Line& line : _lines) _size = {std::max(_size.X, line.Width), _size.Y + line.Size * _box.LineHeight};
}

bool TextLayout::FitsWidth(float width) const {
    return _box.Area.Width() <= 0 || width <= _box.Area.Width() + kTolerance;
}

// A single line of size 20 at a line height of 1.2 measures 24 but needs only 20.
bool TextLayout::FitsHeight() const {
    // The leading above the first line and below the last is blank and needs no room.
    const float leading = _lines.empty() ? 0 : _lines.front().Size * (_box.LineHeight - 1);
    return _box.Area.Height() <= 0 || _size.Y - leading <= _box.Area.Height() + kTolerance;
}

bool TextLayout::Fits() const {
    return !_splitsWord && FitsWidth(_size.X) && FitsHeight();
}

// Drops lines from the bottom but keeps at least one. The last line left then gets an ellipsis
// even if it is narrow enough, to show that more followed.
void TextLayout::Cut(Font& font) {
    const std::size_t lineCount = _lines.size();
    while (_lines.size() > 1 && !FitsHeight()) {
        _lines.pop_back();
        MeasureBlock();
    }
    // An ellipsis changes the number of characters, so the list is rebuilt line by line and each
    // line gets new indices.
    const std::vector<PlacedCharacter> whole = std::exchange(_characters, {});
    for (Line& line : _lines) {
        const auto kept = std::span(whole).subspan(line.Begin, line.End - line.Begin);
        line.Begin = _characters.size();
        _characters.insert(_characters.end(), kept.begin(), kept.end());
        line.End = _characters.size();
        const bool hidesLines = &line == &_lines.back() && _lines.size() < lineCount;
        if (hidesLines || !FitsWidth(line.Width)) EndWithEllipsis(font, line);
    }
    MeasureBlock();
}

// The line must be the last in _characters and not empty, since the ellipsis copies the style of
// its last character. Spaces before the ellipsis go too; if nothing else fits, it stands alone at
// the start.
void TextLayout::EndWithEllipsis(Font& font, Line& line) {
    PlacedCharacter ellipsis = _characters.back();
    ellipsis.Style.Code = kEllipsis;
    ellipsis.Style.Icon.reset();
    ellipsis.Advance = AdvanceOf(font, ellipsis.Style);

    const auto end = [&] { return _characters.back().Pen.X + _characters.back().Advance; };
    while (_characters.size() > line.Begin && (IsSpace(_characters.back()) || !FitsWidth(end() + ellipsis.Advance))) {
        _characters.pop_back();
    }
    ellipsis.Pen.X = _characters.size() > line.Begin ? end() : 0;
    _characters.push_back(ellipsis);
    line.End = _characters.size();
    Measure(line);
    _isCut = true;
}

void TextLayout::Place() {
    const Rect& area = _box.Area;
    // In a box from 0 to 100, a block 40 high starts at 100, 70 or 40 for an Align.Y of 1, 0.5 or
    // 0.
    float top = area.Max.Y - (area.Height() - _size.Y) * (1 - _box.Align.Y);
    // Stays as it is when there are no characters, so an empty text still has a place for the
    // caret.
    _endCaret = {Lerp(area.Min.X, area.Max.X, _box.Align.X), top};
    for (const Line& line : _lines) {
        const float align = _characters[line.Begin].Style.Align.value_or(_box.Align.X);
        const float left = area.Min.X + (area.Width() - line.Width) * align;
        const float middle = top - line.Size * _box.LineHeight / 2;
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            PlacedCharacter& character = _characters[i];
            // The baseline lies half a capital's height below the middle, 7.2 for size 20, which
            // centres capitals in the line.
            character.Pen = {left + character.Pen.X, middle - line.Size * kCapHeight / 2};
            _endCaret = {character.Pen.X + character.Advance, middle};
        }
        top -= line.Size * _box.LineHeight;
    }
}

Vec2 TextLayout::CaretPosition(int index) const {
    if (index < 0 || index >= std::ssize(_characters)) return _endCaret;
    const PlacedCharacter& character = _characters[index];
    return character.Pen + Vec2{0, character.Style.Size * kCapHeight / 2};
}

// Compares the vertical distance first, rounded so that places on one line tie in spite of small
// differences, and then the horizontal one. On a full tie the lower index wins.
int TextLayout::CaretIndexAt(Vec2 point) const {
    const auto distance = [&](int index) {
        const Vec2 offset = CaretPosition(index) - point;
        return std::pair(RoundToInt(std::abs(offset.Y)), std::abs(offset.X));
    };
    int nearest = 0;
    for (int index = 1; index <= std::ssize(_characters); ++index) {
        if (distance(index) < distance(nearest)) nearest = index;
    }
    return nearest;
}

}  // namespace Zorvala

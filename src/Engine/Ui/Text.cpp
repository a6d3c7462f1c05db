/*
 * Turns a string into placed characters and paints them, working out each stage on demand. Content
 * parses the string and loads its icons, Layout arranges the result in the node's rectangle, and
 * Draw paints what Layout returns. PreferredSize measures the same content separately. Setters
 * that affect the content or its measured size go through ContentChanged, which drops every stage;
 * the others need not, since Layout compares its whole box and Draw reads the colours afresh.
 */
#include "Engine/Ui/Text.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Painter.h"
#include "Engine/Ui/TextBrush.h"

namespace Zorvala {
namespace {

constexpr Color kInk = Color::Rgb(0x2A1650);
constexpr Color kNoOutline = kInk.WithAlpha(0);
/// Below this an ink outline would run into the letters.
constexpr float kLeastOutlinedLuminance = 0.42f;
/// A layout asks for the free width, then for the height at the width it grants.
constexpr std::size_t kKeptMeasurements = 2;

Vec2 FractionsOf(TextAlign align) {
    // Relies on the enum running row by row from the top left: BottomRight is 8, so column 2 and
    // row 2, which gives {1, 0} with y up.
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

/// Centred, but along a side of no size the text grows away from its pivot, as a node with a size would.
TextAlign DefaultAlign(const Node& node) {
    const Vec2 extent = node.AnchorMax() - node.AnchorMin() + node.SizeDelta();
    // A pivot of {0, 1} on a node of no size gives column 0 and row 0, TopLeft, so the text runs
    // right and down from it.
    const int column = extent.X == 0 ? RoundToInt(Clamp01(node.Pivot().X) * 2) : 1;
    const int row = extent.Y == 0 ? RoundToInt(2 - Clamp01(node.Pivot().Y) * 2) : 1;
    return static_cast<TextAlign>(row * 3 + column);
}

Font& MainFont() {
    return World::Get<Assets>().MainFont();
}

}  // namespace

ZORVALA_COMPONENT(Text);

void Text::DeclareFields(Fields& fields) {
    Graphic::DeclareFields(fields);
    fields.Optional("text", _value);
    fields.Optional("plain", _isPlain);
    fields.Optional("fontSize", _fontSize);
    // The default reads the node's anchors, size and pivot, so these have to be in place before
    // the fields are read.
    if (!fields.Optional("align", _align)) _align = DefaultAlign(*GetNode());
    fields.Optional("wrap", _wrap);
    fields.Optional("fit", _fit);
    fields.Optional("ellipsis", _ellipsis);
    fields.Optional("minScale", _minScale);
    fields.Optional("lineHeight", _lineHeight);
    fields.Optional("shadow", _hasShadow);
    fields.Optional("gradient", _gradient);

    // Read as a word first, since the field may hold either a word or a colour. Without the field
    // `_outline` stays empty, and OutlineColor decides.
    std::string outline;
    fields.Optional("outline", outline);
    if (outline == "none" || outline == "false") {
        _outline = kNoOutline;
    } else if (outline == "true") {
        _outline = kInk;
    } else {
        fields.Optional("outline", _outline);
    }
}

void Text::SetText(std::string text) {
    SetContent(_value, std::move(text));
}

int Text::CharacterCount() const {
    return static_cast<int>(Content().Characters.size());
}

Vec2 Text::PreferredSize(float maxWidth) const {
    // 0 stands for no limit. Without wrapping the width makes no difference, so all such requests
    // share one measurement.
    if (!_wrap || maxWidth < 0) maxWidth = 0;
    const auto known = std::ranges::find(_measurements, maxWidth, &Measurement::MaxWidth);
    if (known != _measurements.end()) return known->Size;

    // A separate layout, so that measuring leaves the arrangement in use alone.
    TextLayout trial;
    trial.Arrange(MainFont(), Content(), {.Area = {{}, {maxWidth, 0}}, .Wrap = _wrap, .LineHeight = _lineHeight});
    // Drops the newer entry and keeps the first: after widths 0 and 300, asking for 280 replaces
    // 300, and the free width stays known.
    if (_measurements.size() == kKeptMeasurements) _measurements.pop_back();
    return _measurements.emplace_back(maxWidth, trial.Size()).Size;
}

const TextLayout& Text::Layout() const {
    const TextBox box{.Area = GetNode()->LocalRect(),
                      .Align = FractionsOf(_align),
                      .Wrap = _wrap,
                      .MinScale = _fit ? _minScale : 1,
                      .Ellipsis = _ellipsis.value_or(_fit),
                      .LineHeight = _lineHeight};
    // An empty `_arrangedIn` differs from any box. The box does not hold the text, so
    // ContentChanged has to empty it.
    if (_arrangedIn != box) {
        _layout.Arrange(MainFont(), Content(), box);
        _arrangedIn = box;
    }
    return _layout;
}

void Text::Draw(Painter& painter) {
    std::span<const PlacedCharacter> characters = Layout().Characters();
    // The count is compared as unsigned, where a negative one would turn huge;
    // SetVisibleCharacters keeps it at 0 or more.
    characters = characters.first(std::min<std::size_t>(characters.size(), _visibleCharacters));
    TextBrush{Color(), _gradient, OutlineColor(), _hasShadow}.Paint(painter, MainFont(), characters);
    if (!_icons.empty()) DrawIcons(painter, characters);
}

void Text::ContentChanged() {
    _content.reset();
    _measurements.clear();
    _arrangedIn.reset();
    // Comes last, so that anything measuring the text in response finds no stale sizes.
    PreferredSizeChanged();
}

const RichText& Text::Content() const {
    if (!_content) {
        _content = _isPlain ? RichText::Plain(_value, _fontSize) : RichText::Parse(_value, _fontSize);
        // Gathered aside, so the previous icons are held until the new ones have loaded.
        std::vector<Ref<Sprite>> icons;
        for (const std::string& name : _content->Icons) icons.push_back(World::Get<Assets>().LoadSprite(name));
        _icons = std::move(icons);
    }
    return *_content;
}

Color Text::OutlineColor() const {
    const Zorvala::Color fill = Color();
    // Green weighs most, as it looks brightest: pure red comes to 0.3 and goes bare, pure green to
    // 0.59 and gets ink.
    const float luminance = 0.3f * fill.R + 0.59f * fill.G + 0.11f * fill.B;
    return _outline.value_or(luminance < kLeastOutlinedLuminance ? kNoOutline : kInk);
}

void Text::DrawIcons(Painter& painter, std::span<const PlacedCharacter> characters) const {
    for (const PlacedCharacter& character : characters) {
        const RichCharacter& style = character.Style;
        if (!style.Icon || !_icons[*style.Icon]) continue;
        const Sprite& icon = *_icons[*style.Icon];
        // The longer side takes the icon size and the other keeps the proportions, so 64 by 32
        // stays two to one.
        const Vec2 size = icon.Size * (TextLayout::kIconSize * style.Size / std::max(icon.Size.X, icon.Size.Y));
        // Halfway along the advance and half a capital's height above the baseline, level with the
        // letters around it.
        const Vec2 centre = character.Pen + Vec2{character.Advance, TextLayout::kCapHeight * style.Size} / 2;
        painter.DrawSprite(icon, centre, size, 0, {.A = Alpha()});
    }
}

}  // namespace Zorvala

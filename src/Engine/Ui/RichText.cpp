/*
 * Turns markup into a flat run of characters, each of which carries the style in force where it
 * stood. The reader goes through the text once, keeps a stack of values for each kind of tag, and
 * copies the tops of the stacks into each character it adds. As the stacks are separate, tags of
 * different kinds may overlap and close in any order. Marked-up and plain text both pass through
 * Append, which drops characters that should not be shown.
 */
#include "Engine/Ui/RichText.h"

#include "Base/Text.h"

namespace Zorvala {
namespace {

// Escape puts this in to break up tags, and Append takes it out again.
constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kEmojiSelector = 0xFE0F;
// Fills the place of a sprite in the text; the character's Icon tells which one.
constexpr char32_t kIconPlaceholder = 0xFFFC;

template <class T>
using Named = std::pair<std::string_view, T>;

constexpr Named<Color> kColors[] = {
    {"red", Color::Rgb(0xFF4557)},  {"yellow", Color::Rgb(0xFFD93B)}, {"green", Color::Rgb(0x5FD424)},
    {"blue", Color::Rgb(0x2BA8FF)}, {"orange", Color::Rgb(0xFF8A1F)}, {"purple", Color::Rgb(0xA94DFF)},
    {"grey", Color::Rgb(0xA5A3BC)}, {"white", Color::Rgb(0xFFFFFF)},  {"black", Color::Rgb(0x000000)},
};
constexpr Named<float> kAlignments[] = {{"left", 0.0f}, {"center", 0.5f}, {"right", 1.0f}};

template <class T, std::size_t N>
std::optional<T> Lookup(const Named<T> (&table)[N], std::string_view name) {
    const auto found = std::ranges::find(table, name, &Named<T>::first);
    return found == std::end(table) ? std::nullopt : std::optional(found->second);
}

std::optional<Color> ParseTint(std::string_view value) {
    // Colour names match in any case, unlike alignments. An empty or unknown name gives no value,
    // so its opening tag is shown as text.
    return value.starts_with('#') ? Color::Parse(value) : Lookup(kColors, ToLower(value));
}

void Append(RichText& text, RichCharacter character) {
    // Done before the check for control characters, which would otherwise drop tabs.
    if (character.Code == U'\t') character.Code = U' ';
    const bool isControl = character.Code < U' ' && character.Code != U'\n';
    if (!isControl && character.Code != kZeroWidthSpace && character.Code != kEmojiSelector) {
        text.Characters.push_back(character);
    }
}

/// The values of the open tags of one kind.
template <class T>
class TagStack {
public:
    /// False when an opening tag has no usable value.
    bool Apply(bool closes, std::optional<T> value) {
        if (closes && !_values.empty()) _values.pop_back();
        if (!closes && value) _values.push_back(*value);
        // A closing tag with nothing open changes nothing but still counts as read, so it does not
        // appear in the text.
        return closes || value;
    }

    std::optional<T> Top() const { return _values.empty() ? std::nullopt : std::optional<T>(_values.back()); }

private:
    std::vector<T> _values;
};

class MarkupReader {
public:
    explicit MarkupReader(float fontSize) : _fontSize(fontSize) {}

    RichText Read(std::string_view markup) {
        for (std::size_t at = 0; at < markup.size();) {
            // A '<' with no '>' after it is an ordinary character.
            const std::size_t end = markup[at] == '<' ? markup.find('>', at) : std::string_view::npos;
            if (end != std::string_view::npos && ApplyTag(markup.substr(at + 1, end - at - 1))) {
                at = end + 1;
            } else {
                // A rejected tag yields only its '<', and reading goes on right behind it. In "<a
                // <b>" the tag "a <b" is refused, yet the "<b>" inside is still found and applied.
                Add(NextCodePoint(markup, at));
            }
        }
        return std::move(_text);
    }

private:
    bool ApplyTag(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        if (closes) tag.remove_prefix(1);
        const std::size_t equals = tag.find('=');
        // Without an equals sign the name is the whole tag, as in "/color" once its slash is gone.
        const std::string_view name = tag.substr(0, equals);
        // Quotes are dropped, so <color="red"> works like <color=red>.
        const std::string value = equals == std::string_view::npos ? "" : ReplaceAll(tag.substr(equals + 1), "\"", "");

        if (name == "color") return _tints.Apply(closes, ParseTint(value));
        if (name == "size") return _sizes.Apply(closes, ParseSize(value));
        if (name == "align") return _alignments.Apply(closes, Lookup(kAlignments, value));
        if (name == "indent") return _indents.Apply(closes, ParseFloat(value));
        // Compared as a whole tag, so "b=1" is not taken for bold.
        if (tag == "b") return _bolds.Apply(closes, true);
        if (tag == "br") {
            Add(U'\n');
            return true;
        }
        if ((name == "sprite name" || name == "sprite") && !value.empty()) {
            // The index is read before the name is pushed, so the first icon gets 0.
            Add(kIconPlaceholder, static_cast<int>(_text.Icons.size()));
            _text.Icons.push_back(value);
            return true;
        }
        return false;
    }

    std::optional<float> ParseSize(std::string_view value) const {
        const bool isPercent = value.ends_with('%');
        const std::optional<float> number = ParseFloat(isPercent ? value.substr(0, value.size() - 1) : value);
        if (!number || *number <= 0) return std::nullopt;
        // A percentage is of the base font size, not of the enclosing tag's: at 28, "200%" is 56
        // however deep it is nested.
        return isPercent ? _fontSize * *number / 100 : *number;
    }

    void Add(char32_t code, std::optional<int> icon = std::nullopt) {
        Append(_text, {.Code = code,
                       .Size = _sizes.Top().value_or(_fontSize),
                       .Tint = _tints.Top(),
                       .Bold = _bolds.Top().has_value(),
                       .Align = _alignments.Top(),
                       .Indent = _indents.Top().value_or(0),
                       .Icon = icon});
    }

    float _fontSize;
    RichText _text;
    TagStack<Color> _tints;
    TagStack<float> _sizes;
    TagStack<float> _alignments;
    TagStack<float> _indents;
    TagStack<bool> _bolds;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, float fontSize) {
    return MarkupReader(fontSize).Read(markup);
}

RichText RichText::Plain(std::string_view text, float fontSize) {
    RichText plain;
    for (std::size_t at = 0; at < text.size();) Append(plain, {.Code = NextCodePoint(text, at), .Size = fontSize});
    return plain;
}

std::string RichText::Escape(std::string_view text) {
    // "<b>" gets an invisible character behind its '<', so it matches no known tag and is shown as
    // written; Append then removes the extra character.
    return ReplaceAll(text, "<", "<\u200B");
}

}  // namespace Zorvala

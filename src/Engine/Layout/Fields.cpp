/*
 * Turns the text of layout attributes into typed field values and throws a LayoutError at text
 * that does not fit. A component's declarations run through Fields, which marks what was asked for
 * and hands the value to a ReadField overload. RefuseUnknown must come after them, since whatever
 * is unmarked by then counts as a mistake. FieldValue carries its attribute along, so that even a
 * single word can name its place when it fails.
 */
#include "Engine/Layout/Fields.h"

#include <charconv>

#include "Engine/Layout/Blueprint.h"

namespace Zorvala {
namespace {

// The number must fill the whole text: "12px", " 5", "+5", an empty text and a value too large for
// the type all fail.
template <class Number>
Number ReadNumber(const FieldValue& value, const char* expected) {
    const std::string_view text = value.Text();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) value.Fail(expected);
    return number;
}

// Drops hyphens and underscores and lowers ASCII capitals, so "Top-Left" and "top_left" both
// become "topleft".
std::string Folded(std::string_view name) {
    std::string folded;
    for (const char letter : name) {
        if (letter != '-' && letter != '_') folded += letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter;
    }
    return folded;
}

// Resolves "row/icon" by finding "row" in the scopes, then "icon" in the inner scopes of that
// node. The first scope that knows "row" decides: if "icon" is missing there, later scopes are not
// tried. Null when nothing fits.
const Blueprint* FindId(const std::vector<const IdScope*>& scopes, std::string_view path) {
    const size_t slash = path.find('/');
    for (const IdScope* scope : scopes) {
        const auto entry = scope->find(path.substr(0, slash));
        if (entry == scope->end()) continue;
        return slash == path.npos ? entry->second : FindId(entry->second->InnerScopes, path.substr(slash + 1));
    }
    return nullptr;
}

}  // namespace

std::vector<FieldValue> FieldValue::Words() const {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<FieldValue> words;
    // Blank text gives no words. After the last word, end is npos, and searching from there gives
    // npos again, which ends the loop.
    for (size_t start = _text.find_first_not_of(kBlanks); start != _text.npos;) {
        const size_t end = _text.find_first_of(kBlanks, start);
        words.emplace_back(_text.substr(start, end - start), *_attribute, _origin, _self);
        start = _text.find_first_not_of(kBlanks, end);
    }
    return words;
}

std::vector<float> FieldValue::Numbers() const {
    std::vector<float> numbers;
    for (const FieldValue& word : Words()) numbers.push_back(ReadNumber<float>(word, "a number"));
    return numbers;
}

std::vector<Ref<Node>> FieldValue::Nodes() const {
    std::vector<Ref<Node>> nodes;
    for (FieldValue word : Words()) {
        if (word._text.ends_with("/*")) {
            word._text.remove_suffix(2);
            const Ref<Node> parent = word.OneNode();
            nodes.insert(nodes.end(), parent->Children().begin(), parent->Children().end());
        } else {
            nodes.push_back(word.OneNode());
        }
    }
    return nodes;
}

// An id that the layout knows can still fail: without an origin, or when the origin gives no node
// for it.
Ref<Node> FieldValue::OneNode() const {
    if (_text == "#") return _self;
    const Blueprint* target = _text.starts_with('#') ? FindId({_attribute->Scope}, _text.substr(1)) : nullptr;
    Ref<Node> node = target && _origin ? _origin->NodeOf(*target) : nullptr;
    if (!node.Get()) Fail("the #id of a node in this layout");
    return node;
}

void FieldValue::Fail(const std::string& expected) const {
    throw LayoutError(_attribute->Place + ": field '" + _attribute->Name + "' needs " + expected + ", not '" +
                      std::string(_text) + "'");
}

void ReadField(const FieldValue& value, bool& field) {
    if (value.Text() != "true" && value.Text() != "false") value.Fail("true or false");
    field = value.Text() == "true";
}

void ReadField(const FieldValue& value, int& field) {
    field = ReadNumber<int>(value, "a whole number");
}

void ReadField(const FieldValue& value, int64_t& field) {
    field = ReadNumber<int64_t>(value, "a whole number");
}

void ReadField(const FieldValue& value, float& field) {
    field = ReadNumber<float>(value, "a number");
}

void ReadField(const FieldValue& value, std::string& field) {
    field = value.Text();
}

void ReadField(const FieldValue& value, Vec2& field) {
    const auto numbers = value.Numbers();
    if (numbers.empty() || numbers.size() > 2) value.Fail("one or two numbers");
    // With one number, front and back are the same element: "5" gives 5 and 5, "3 7" gives 3 and
    // 7.
    field = {numbers.front(), numbers.back()};
}

void ReadField(const FieldValue& value, Vec3& field) {
    const auto numbers = value.Numbers();
    if (numbers.empty() || numbers.size() > 3) value.Fail("one to three numbers");
    field = numbers.size() == 1 ? Vec3::All(numbers[0])
                                : Vec3(numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : field.Z);
}

void ReadField(const FieldValue& value, Insets& field) {
    const auto numbers = value.Numbers();
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) value.Fail("one, two or four numbers");
    // The remainders repeat a short list: "10 20" reads the indexes 0, 1, 0, 1 and gives 10, 20,
    // 10, 20, and a single number is read four times.
    field = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ReadField(const FieldValue& value, Color& field) {
    const auto words = value.Words();
    const auto color = words.empty() || words.size() > 2 ? std::nullopt : Color::Parse(words[0].Text());
    if (!color) value.Fail("a colour");
    field = words.size() == 2 ? color->WithAlpha(ReadNumber<float>(words[1], "an alpha")) : *color;
}

// An exact name wins over a folded one; among folded matches the first entry wins. The list of
// names is complete when it is needed, since Fail runs after the last entry.
int ReadEnumField(const FieldValue& value, const EnumInfo& info) {
    if (const auto exact = info.ValueOf(value.Text())) return *exact;
    const std::string wanted = Folded(value.Text());
    std::string names;
    for (const auto& entry : info.Entries()) {
        if (Folded(entry.Name) == wanted) return entry.Value;
        names += " " + std::string(entry.Name);
    }
    value.Fail("one of" + names);
}

Fields::Fields(const LayoutRecord& record, const LayoutOrigin* origin, Node* self)
    : _record(record),
      _origin(origin),
      _self(self),
      _attributeTaken(record.Attributes.size()),
      _recordTaken(record.Records.size()) {}

std::optional<FieldValue> Fields::Take(std::string_view name) {
    for (size_t i = 0; i < _record.Attributes.size(); ++i) {
        const LayoutAttribute& attribute = _record.Attributes[i];
        if (attribute.Name != name) continue;
        _attributeTaken[i] = true;
        return FieldValue(attribute.Value, attribute, _origin, _self);
    }
    return std::nullopt;
}

// Calls read once for each record of that name, in written order, so a vector field grows by one
// element per record, while a field that is a single record is filled again by the later ones.
// Each inner record is checked for unknown names right after its own declarations.
bool Fields::ReadRecords(std::string_view name, const std::function<void(Fields&)>& read) {
    bool found = false;
    for (size_t i = 0; i < _record.Records.size(); ++i) {
        if (_record.Records[i].Tag != name) continue;
        found = _recordTaken[i] = true;
        Fields inner(_record.Records[i], _origin, _self);
        read(inner);
        inner.RefuseUnknown();
    }
    return found;
}

void Fields::Fail(const std::string& reason) const {
    throw LayoutError(_record.Place + ": " + _record.Tag + " " + reason);
}

void Fields::FailMissing(std::string_view name) const {
    Fail("needs the field '" + std::string(name) + "'");
}

// Reports the first unmarked attribute or, if there is none, the first unmarked record, at the
// place where it was written.
void Fields::RefuseUnknown() const {
    const auto refuse = [&](const std::string& place, const std::string& name) {
        throw LayoutError(place + ": " + _record.Tag + " has no field '" + name + "'");
    };
    for (size_t i = 0; i < _attributeTaken.size(); ++i) {
        if (!_attributeTaken[i]) refuse(_record.Attributes[i].Place, _record.Attributes[i].Name);
    }
    for (size_t i = 0; i < _recordTaken.size(); ++i) {
        if (!_recordTaken[i]) refuse(_record.Records[i].Place, _record.Records[i].Tag);
    }
}

}  // namespace Zorvala

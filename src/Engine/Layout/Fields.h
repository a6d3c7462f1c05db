#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Enum.h"
#include "Base/Math.h"
#include "Engine/Scene/Node.h"

namespace Zorvala {

struct LayoutAttribute;
struct LayoutOrigin;
struct LayoutRecord;

/// A layout that cannot be read or built. The message names the file, the line and the field.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The text of one attribute, or one word of it, on its way into a field.
class FieldValue {
public:
    FieldValue(std::string_view text, const LayoutAttribute& attribute, const LayoutOrigin* origin, Node* self)
        : _text(text), _attribute(&attribute), _origin(origin), _self(self) {}

    std::string_view Text() const { return _text; }
    std::vector<FieldValue> Words() const;
    std::vector<float> Numbers() const;
    /// "#id", "#id/idInsideThatWidget", or "#" for the component's own node. "#id/*" names all children of the node.
    std::vector<Ref<Node>> Nodes() const;
    Ref<Node> OneNode() const;
    [[noreturn]] void Fail(const std::string& expected) const;

    template <class T>
    Ref<T> Pick(const Ref<Node>& node) const {
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            Ref<T> component = node->GetComponent<T>();
            if (!component) Fail("a node with a " + TypeName(typeid(T)));
            return component;
        }
    }

private:
    std::string_view _text;
    const LayoutAttribute* _attribute;
    const LayoutOrigin* _origin;
    Node* _self;
};

// How each type is read. Overload ReadField beside a type of your own to make it a field.
void ReadField(const FieldValue& value, bool& field);
void ReadField(const FieldValue& value, int& field);
void ReadField(const FieldValue& value, int64_t& field);
void ReadField(const FieldValue& value, float& field);
void ReadField(const FieldValue& value, std::string& field);
/// One number stands for all.
void ReadField(const FieldValue& value, Vec2& field);
/// "x y" leaves z as it is; one number stands for all.
void ReadField(const FieldValue& value, Vec3& field);
/// "all", "horizontal vertical" or "left top right bottom".
void ReadField(const FieldValue& value, Insets& field);
/// A hexadecimal colour, then optionally an alpha from 0 to 1.
void ReadField(const FieldValue& value, Color& field);

int ReadEnumField(const FieldValue& value, const EnumInfo& info);

/// By name, in any case, with or without hyphens: "TopLeft" or "top-left".
template <NamedEnum E>
void ReadField(const FieldValue& value, E& field) {
    field = static_cast<E>(ReadEnumField(value, DescribeEnum(field)));
}

template <class T>
void ReadField(const FieldValue& value, Ref<T>& field) {
    field = value.Text().empty() ? nullptr : value.Pick<T>(value.OneNode());
}

template <class T>
void ReadField(const FieldValue& value, Weak<T>& field) {
    if (!value.Text().empty()) field = value.Pick<T>(value.OneNode());
}

template <class T>
void ReadField(const FieldValue& value, std::vector<Ref<T>>& field) {
    field.clear();
    for (const Ref<Node>& node : value.Nodes()) field.push_back(value.Pick<T>(node));
}

template <class T>
void ReadField(const FieldValue& value, std::vector<T>& field) {
    field.clear();
    for (const FieldValue& word : value.Words()) ReadField(word, field.emplace_back());
}

template <class T>
void ReadField(const FieldValue& value, std::optional<T>& field) {
    if (!value.Text().empty()) ReadField(value, field.emplace());
}

/// Sets a component's fields from its element in a layout.
///
/// A plain field is an attribute. A record with a DeclareFields of its own, or a vector of such records, is written as
/// child elements named after the field: <Field.balls rarity="Rare" sprite="capsule_2"/>.
class Fields {
public:
    Fields(const LayoutRecord& record, const LayoutOrigin* origin, Node* self);

    /// Leaving it out of the layout is a load error.
    template <class T>
    void Required(std::string_view name, T& field) {
        if (!Optional(name, field)) FailMissing(name);
    }

    /// Keeps the field's value when the layout leaves it out. True when the layout gave it.
    template <class T>
    bool Optional(std::string_view name, T& field) {
        if constexpr (requires { field.DeclareFields(*this); }) {
            return ReadRecords(name, [&](Fields& inner) { field.DeclareFields(inner); });
        } else if constexpr (requires { field.emplace_back().DeclareFields(*this); }) {
            return ReadRecords(name, [&](Fields& inner) { field.emplace_back().DeclareFields(inner); });
        } else {
            const std::optional<FieldValue> value = Take(name);
            if (value) ReadField(*value, field);
            return value.has_value();
        }
    }

    /// Refuses the element for a reason of the component's own.
    [[noreturn]] void Fail(const std::string& reason) const;
    /// Throws when the element has an attribute or a record that nobody declared.
    void RefuseUnknown() const;

private:
    std::optional<FieldValue> Take(std::string_view name);
    bool ReadRecords(std::string_view name, const std::function<void(Fields&)>& read);
    [[noreturn]] void FailMissing(std::string_view name) const;

    const LayoutRecord& _record;
    const LayoutOrigin* _origin;
    Node* _self;
    std::vector<bool> _attributeTaken;
    std::vector<bool> _recordTaken;
};

}  // namespace Zorvala

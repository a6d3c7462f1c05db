#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "Base/DateTime.h"
#include "Base/Enum.h"

/// Lists, inside a record, the members that travel as JSON. They are written in this order, under these names.
#define ZORVALA_JSON(...)                 \
    template <class Visitor>              \
    void VisitMembers(Visitor& visit) {   \
        visit(#__VA_ARGS__, __VA_ARGS__); \
    }                                     \
    static_assert(true)

/// The same for a derived record: the members of `Base` come first.
#define ZORVALA_JSON_EXTENDS(Base, ...)   \
    template <class Visitor>              \
    void VisitMembers(Visitor& visit) {   \
        Base::VisitMembers(visit);        \
        visit(#__VA_ARGS__, __VA_ARGS__); \
    }                                     \
    static_assert(true)

namespace Zorvala {

/// A text that is not JSON, or a value that does not fit its member.
class JsonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a parsed text, valid while that text is being read. Every read throws JsonException on a misfit.
class JsonReader {
public:
    static void Parse(std::string_view text, const std::function<void(JsonReader)>& read);

    bool IsNull() const;
    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(int64_t& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const;
    void Read(DateTime& value) const;
    /// Accepts a number or a member's name.
    int ReadEnum(const EnumInfo& info) const;
    /// A key of this object, as a number.
    int ReadKey(const std::string& key) const;

    void ExpectObject() const;
    /// The member of exactly that name or, failing that, of that name in other letter case.
    std::optional<JsonReader> Member(std::string_view name) const;
    /// Null has no elements and no members.
    void ForEachElement(const std::function<void(JsonReader)>& read) const;
    void ForEachMember(const std::function<void(const std::string&, JsonReader)>& read) const;

private:
    JsonReader(const void* value, std::string_view name) : _value(value), _name(name) {}
    [[noreturn]] void Misfit(std::string_view expected) const;

    const void* _value;
    std::string_view _name;
};

/// Builds one JSON text, without indentation.
class JsonWriter {
public:
    void WriteNull();
    void Write(bool value);
    void Write(int value);
    void Write(int64_t value);
    void Write(float value);
    void Write(double value);
    void Write(const std::string& value);
    void Write(DateTime value);

    /// `bracket` is one of [ { and ] }.
    void Open(char bracket);
    void Close(char bracket);
    void Key(std::string_view name);
    void Key(int number);

    std::string Finish() { return std::move(_text); }

private:
    void Append(std::string_view token);
    void AppendQuoted(std::string_view text);

    std::string _text;
    bool _followsValue = false;
};

namespace JsonDetail {

template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept List = !Map<T> && !std::is_same_v<T, std::string> && requires(T list) { list.begin(); };
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, DateTime>;

/// Takes the first name off a comma-separated list.
std::string_view TakeName(std::string_view& names);

template <class T>
void Read(JsonReader json, T& value);
template <class T>
void Write(JsonWriter& json, const T& value);

struct MemberReader {
    JsonReader Json;

    template <class... Members>
    void operator()(std::string_view names, Members&... members) {
        (ReadMember(TakeName(names), members), ...);
    }
    template <class T>
    void ReadMember(std::string_view name, T& member) {
        if (const auto value = Json.Member(name)) Read(*value, member);
    }
};

struct MemberWriter {
    JsonWriter& Json;

    template <class... Members>
    void operator()(std::string_view names, const Members&... members) {
        ((Json.Key(TakeName(names)), Write(Json, members)), ...);
    }
};

template <class T>
void Read(JsonReader json, T& value) {
    if constexpr (Scalar<T>) {
        json.Read(value);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(json.ReadEnum(DescribeEnum(value)));
    } else if constexpr (Optional<T>) {
        value.reset();
        if (!json.IsNull()) Read(json, value.emplace());
    } else if constexpr (Map<T>) {
        value.clear();
        json.ForEachMember([&](const std::string& key, JsonReader member) {
            if constexpr (std::is_same_v<typename T::key_type, int>) {
                Read(member, value[json.ReadKey(key)]);
            } else {
                Read(member, value[key]);
            }
        });
    } else if constexpr (List<T>) {
        value.clear();
        json.ForEachElement([&](JsonReader element) {
            typename T::value_type item{};
            Read(element, item);
            value.insert(value.end(), std::move(item));
        });
    } else {
        json.ExpectObject();
        MemberReader reader{json};
        value.VisitMembers(reader);
    }
}

template <class T>
void Write(JsonWriter& json, const T& value) {
    if constexpr (Scalar<T>) {
        json.Write(value);
    } else if constexpr (std::is_enum_v<T>) {
        json.Write(static_cast<int>(value));
    } else if constexpr (Optional<T>) {
        value ? Write(json, *value) : json.WriteNull();
    } else if constexpr (Map<T>) {
        json.Open('{');
        for (const auto& [key, member] : value) {
            json.Key(key);
            Write(json, member);
        }
        json.Close('}');
    } else if constexpr (List<T>) {
        json.Open('[');
        for (const auto& element : value) Write(json, element);
        json.Close(']');
    } else {
        json.Open('{');
        MemberWriter writer{json};
        const_cast<T&>(value).VisitMembers(writer);  // One visit serves both directions; this one only reads.
        json.Close('}');
    }
}

}  // namespace JsonDetail

/// Writes a record, list, map, optional or scalar. Every member is written, an absent one as null.
template <class T>
std::string ToJson(const T& value) {
    JsonWriter json;
    JsonDetail::Write(json, value);
    return json.Finish();
}

/// Reads the whole text or throws JsonException. Absent members keep their defaults and unknown ones are ignored.
/// Null leaves an optional absent and a plain text, list or map empty; it fits nothing else.
template <class T>
T FromJson(std::string_view text) {
    T value{};
    JsonReader::Parse(text, [&](JsonReader json) { JsonDetail::Read(json, value); });
    return value;
}

}  // namespace Zorvala

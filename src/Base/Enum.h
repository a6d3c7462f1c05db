#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration, at namespace scope, together with its names: ZORVALA_ENUM(Side, None = 0, Left, Right).
/// Values are decimal literals or left out.
#define ZORVALA_ENUM(Name, ...)                                             \
    enum class Name : int { __VA_ARGS__ };                                  \
    [[maybe_unused]] inline const ::Zorvala::EnumInfo& DescribeEnum(Name) { \
        static const ::Zorvala::EnumInfo info(#Name, #__VA_ARGS__);         \
        return info;                                                        \
    }                                                                       \
    static_assert(true)

namespace Zorvala {

/// The names and values of one enumeration, in the order declared.
class EnumInfo {
public:
    struct Entry {
        std::string_view Name;
        int Value;
    };

    EnumInfo(std::string_view typeName, std::string_view declaration);

    std::string_view TypeName() const { return _typeName; }
    const std::vector<Entry>& Entries() const { return _entries; }
    /// The first name with that value, or the number in decimal when it has none.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::string_view _typeName;
    std::vector<Entry> _entries;
};

template <class E>
concept NamedEnum = requires(E value) { DescribeEnum(value); };

template <NamedEnum E>
std::string EnumName(E value) {
    return DescribeEnum(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = DescribeEnum(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace Zorvala

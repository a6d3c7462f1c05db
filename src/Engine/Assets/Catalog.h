#pragma once

#include "Base/Math.h"

#include <map>
#include <string>
#include <vector>

namespace Zorvala {

/// One file of the content and the download group that it belongs to.
struct CatalogFile {
    std::string Group;
    std::int64_t Size = 0;
    std::string Sha256;

    bool operator==(const CatalogFile&) const = default;
};

/// Where a sprite lies in its atlas.
struct CatalogSprite {
    std::string File;
    Rect Texels;
    Vec2 Size;
    Insets Border;
    Vec2 Pivot{0.5f, 0.5f};

    bool operator==(const CatalogSprite&) const = default;
};

/// What the content build made: its files by relative path, and everything else by address.
struct Catalog {
    template <class T>
    using Map = std::map<std::string, T, std::less<>>;

    static constexpr const char* kFileName = "catalog.json";
    /// The group that ships with the client.
    static constexpr const char* kBuiltinGroup = "Builtin";

    /// Throws when the text is malformed or names a path outside the content folder.
    static Catalog Parse(std::string_view json);
    static bool IsSha256(std::string_view text);

    std::string Version;
    Map<CatalogFile> Files;
    Map<CatalogSprite> Sprites;
    /// The sprite addresses of each library, by category.
    Map<Map<std::vector<std::string>>> Libraries;
    /// The file of each plain asset.
    Map<std::string> Assets;

    bool operator==(const Catalog&) const = default;
};

}  // namespace Zorvala

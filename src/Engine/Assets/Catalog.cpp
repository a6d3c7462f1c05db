/*
 * Reads the catalog's JSON text into plain maps, and throws on a missing key, a wrong type or a
 * file entry that breaks the rules for paths and hashes. The result is built in a local, so a
 * failed parse yields no partial catalog.
 */
#include "Engine/Assets/Catalog.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Zorvala {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kSha256Length = 64;

// A catalog may come from a server, and both its paths and its hashes name files on this machine.
CatalogFile ParseFile(const std::filesystem::path& path, const Json& json) {
    CatalogFile file{json.at("group"), json.at("size"), json.at("sha256")};
    // Whole path components are compared: "ui/../a.png" is refused, while "ui/a..b.png" passes.
    if (path.is_absolute() || std::find(path.begin(), path.end(), "..") != path.end()) {
        throw std::runtime_error("the path '" + path.string() + "' leaves the content folder");
    }
    if (!Catalog::IsSha256(file.Sha256)) {
        throw std::runtime_error("the hash of '" + path.string() + "' is no SHA-256");
    }
    return file;
}

Vec2 PairAt(const Json& numbers, std::size_t first = 0) {
    return {numbers.at(first), numbers.at(first + 1)};
}

CatalogSprite ParseSprite(const Json& json) {
    const Json& rect = json.at("rect");
    // The rect is given as a corner and an extent but kept as two corners: [10, 20, 30, 40]
    // becomes (10, 20) and (40, 60).
    CatalogSprite sprite{json.at("file"), {PairAt(rect), PairAt(rect) + PairAt(rect, 2)}, PairAt(json.at("size"))};
    // Border and pivot may be left out and then keep their defaults, which for the pivot is the
    // middle.
    if (const auto border = json.find("border"); border != json.end()) {
        sprite.Border = {border->at(0), border->at(1), border->at(2), border->at(3)};
    }
    if (const auto pivot = json.find("pivot"); pivot != json.end()) {
        sprite.Pivot = PairAt(*pivot);
    }
    return sprite;
}

}  // namespace

bool Catalog::IsSha256(std::string_view text) {
    // Capital hex digits are refused.
    return text.size() == kSha256Length && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

Catalog Catalog::Parse(std::string_view json) {
    const Json root = Json::parse(json);
    Catalog catalog{.Version = root.at("version")};
    for (const auto& [path, file] : root.at("files").items()) {
        catalog.Files.emplace(path, ParseFile(path, file));
    }
    for (const auto& [address, sprite] : root.at("sprites").items()) {
        catalog.Sprites.emplace(address, ParseSprite(sprite));
    }
    root.at("libraries").get_to(catalog.Libraries);
    root.at("assets").get_to(catalog.Assets);
    return catalog;
}

}  // namespace Zorvala

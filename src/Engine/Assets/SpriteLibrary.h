#pragma once

#include <map>
#include <vector>

#include "Engine/Render/Sprite.h"

namespace Zorvala {

/// The frames of one character's animations, by category.
class SpriteLibrary : public Object {
public:
    /// In playing order; empty for a category that the library lacks.
    const std::vector<Ref<Sprite>>& Frames(std::string_view category) const {
        const auto found = Categories.find(category);
        return found == Categories.end() ? _none : found->second;
    }

    std::string Address;
    std::map<std::string, std::vector<Ref<Sprite>>, std::less<>> Categories;

private:
    std::vector<Ref<Sprite>> _none;
};

/// In a layout a library is its address.
void ReadField(const FieldValue& value, Ref<SpriteLibrary>& field);

}  // namespace Zorvala

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Task.h"
#include "Schema/Database/AssetKind.h"

namespace Zorvala {

class NodeTemplate;
class SoundClip;
class Sprite;
class SpriteLibrary;

/// Loads the sprites, sprite libraries, templates, materials and sounds that asset columns name, for the load
/// operations of the table classes (`row->LoadSIcon96Async(...)`). Our assets load at once, so the callback has the
/// asset before the call returns. The handle that the call gives, when it gives one, has ended already; it is given
/// only when the asset was not held before, which a sound or a template never is. A row without an address loads
/// nothing and calls nothing; so does one whose sprite or sound the assets lack, while a template that cannot be read
/// throws.
class TableAssets {
public:
    template <AssetKind Kind>
    static std::optional<Task<>> Load(const std::string& address, auto done) {
        // A material is drawn as the picture that it paints.
        if constexpr (Kind == AssetKind::Sprite || Kind == AssetKind::Material) {
            return LoadSprite(address, std::move(done));
        } else if constexpr (Kind == AssetKind::Template) {
            return LoadTemplate(address, std::move(done));
        } else if constexpr (Kind == AssetKind::Library) {
            return LoadLibrary(address, std::move(done));
        } else {
            return LoadSound(address, std::move(done));
        }
    }

    static std::optional<Task<>> LoadSprite(const std::string& address, const std::function<void(Ref<Sprite>)>& done);
    static std::optional<Task<>> LoadLibrary(const std::string& address,
                                             const std::function<void(Ref<SpriteLibrary>)>& done);
    /// Parses the layout once; one that cannot be read throws, as building it would.
    static std::optional<Task<>> LoadTemplate(const std::string& address,
                                              const std::function<void(Ref<NodeTemplate>)>& done);
    static std::optional<Task<>> LoadSound(const std::string& address, const std::function<void(Ref<SoundClip>)>& done);
};

}  // namespace Zorvala

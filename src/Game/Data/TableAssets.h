#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Task.h"
#include "Schema/Database/AssetKind.h"

namespace Zorvala {

class SoundClip;
class Sprite;
class SpriteLibrary;

/// Loads the sprites, sprite libraries and sounds that asset columns name, for the load operations of the table classes
/// (`row->LoadSIcon96Async(...)`). Our assets load at once, so the callback has the asset before the call returns.
/// The handle that the call gives, when it gives one, has ended already; it is given only when the asset was not held
/// before, which a sound never is: each load decodes its own clip. A row without an address, or with one that the
/// assets lack, loads nothing and calls nothing.
class TableAssets {
public:
    template <AssetKind Kind>
    static std::optional<Task<>> Load(const std::string& address, auto done) {
        static_assert(Kind != AssetKind::Template && Kind != AssetKind::Material,
                      "Templates and materials are used by their address");
        if constexpr (Kind == AssetKind::Sprite) {
            return LoadSprite(address, std::move(done));
        } else if constexpr (Kind == AssetKind::Library) {
            return LoadLibrary(address, std::move(done));
        } else {
            return LoadSound(address, std::move(done));
        }
    }

    static std::optional<Task<>> LoadSprite(const std::string& address, const std::function<void(Ref<Sprite>)>& done);
    static std::optional<Task<>> LoadLibrary(const std::string& address,
                                             const std::function<void(Ref<SpriteLibrary>)>& done);
    static std::optional<Task<>> LoadSound(const std::string& address, const std::function<void(Ref<SoundClip>)>& done);
};

}  // namespace Zorvala

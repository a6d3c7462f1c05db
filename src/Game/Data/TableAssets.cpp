/*
 * Fetches an asset by address and hands it to the callback before returning. The result tells the
 * caller whether something was newly loaded, not whether the callback ran: an asset that was
 * already held is delivered too, yet gives no handle.
 */
#include "Game/Data/TableAssets.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/World.h"
#include "Engine/Layout/Layouts.h"

namespace Zorvala {

namespace {

// The member pointer picks the loader, so sprites and libraries share the same rules.
template <class Asset>
std::optional<Task<>> Deliver(const std::string& address, const std::function<void(Ref<Asset>)>& done,
                              Ref<Asset> (Assets::*load)(std::string_view)) {
    if (address.empty()) return std::nullopt;
    Assets& assets = World::Get<Assets>();
    // Has to be asked before the load, after which the address would count as held.
    const bool wasHeld = assets.IsLoaded(address);
    Ref<Asset> asset = (assets.*load)(address);
    if (!asset) return std::nullopt;
    done(std::move(asset));
    return wasHeld ? std::nullopt : std::optional<Task<>>(Task<>());
}

}  // namespace

std::optional<Task<>> TableAssets::LoadSprite(const std::string& address,
                                              const std::function<void(Ref<Sprite>)>& done) {
    return Deliver(address, done, &Assets::LoadSprite);
}

std::optional<Task<>> TableAssets::LoadLibrary(const std::string& address,
                                               const std::function<void(Ref<SpriteLibrary>)>& done) {
    return Deliver(address, done, &Assets::LoadLibrary);
}

// Never checks whether the template was held, so each address that loads gives a handle.
std::optional<Task<>> TableAssets::LoadTemplate(const std::string& address,
                                                const std::function<void(Ref<NodeTemplate>)>& done) {
    if (address.empty()) return std::nullopt;
    done(World::Get<Layouts>().LoadTemplate(address));
    return Task<>();
}

std::optional<Task<>> TableAssets::LoadSound(const std::string& address,
                                             const std::function<void(Ref<SoundClip>)>& done) {
    Ref<SoundClip> clip = World::Get<Audio>().Load(address);
    // Without a clip the callback is not called.
    if (!clip) return std::nullopt;
    done(std::move(clip));
    return Task<>();
}

}  // namespace Zorvala

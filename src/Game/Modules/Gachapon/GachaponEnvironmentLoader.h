#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class DPetAlbum;
class GachaponEnvironment;
class InstanceGachapon;

/// Holds one environment layout under its node. A layout that is missing is logged, and leaves the holder empty.
class EnvironmentHolder : public Component {
protected:
    void Place(const std::string& address);
    void Remove();

    Ref<GachaponEnvironment> _environment;

private:
    Ref<Node> _placed;
};

/// Shows a machine's environment with its album's pets.
class GachaponEnvironmentLoader : public EnvironmentHolder {
public:
    const Ref<GachaponEnvironment>& LoadedEnvironment() const { return _environment; }
    /// The environment is placed within the call. The task ends when its pets have loaded, or it is gone.
    Task<> LoadGachaponMachine(Ref<InstanceGachapon> gachapon);
    void UnloadMachine() { Remove(); }
};

/// Shows an album's stage, for the album page to fill.
class GachaponAlbumLoader : public EnvironmentHolder {
public:
    const Ref<GachaponEnvironment>& LoadedPrefab() const { return _environment; }
    Task<> LoadAlbumView(const DPetAlbum* dPetAlbum);
    void UnloadAlbumView() { Remove(); }
};

}  // namespace Zorvala

#pragma once

#include "Game/Runtime/PageManager/Loader/IPageLoader.h"

namespace Zorvala {

/// Loads a page from the layout at its address, within the call.
class ResourcePageLoader : public IPageLoader {
public:
    Task<> LoadPageAsync(PageHandle pageModel) override;
    Task<> UnLoadPageAsync(PageHandle pageModel) override;

private:
    void Warn(const std::string& missing) const;
};

/// The game's loader. The asset system serves built-in and downloaded layouts alike, so only its label differs.
class AddressablePageLoader : public ResourcePageLoader {};

}  // namespace Zorvala

#pragma once

#include "Engine/Core/Task.h"
#include "Game/Runtime/PageManager/Model/PageModel.h"

namespace Zorvala {

/// Turns a page model into a live page and back.
class IPageLoader : public Object {
public:
    /// On failure the model has no page, and a warning was logged.
    virtual Task<> LoadPageAsync(PageHandle pageModel) = 0;
    /// The page is gone when the call returns; the task ends a frame later.
    virtual Task<> UnLoadPageAsync(PageHandle pageModel) = 0;
};

}  // namespace Zorvala

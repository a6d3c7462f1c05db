#pragma once

#include "Game/Runtime/PageManager/Model/PageModel.h"

namespace Zorvala {

/// Places a page's node in the UI hierarchy. Both operations get a model whose page is set.
class ILayerController : public Object {
public:
    virtual void AddLayer(const PageHandle& pageModel) = 0;
    virtual void RemoveLayer(const PageHandle& pageModel) = 0;
};

}  // namespace Zorvala

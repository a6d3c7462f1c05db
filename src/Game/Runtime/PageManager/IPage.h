#pragma once

#include "Engine/Scene/Node.h"
#include "Game/Runtime/PageManager/Model/PageModel.h"

namespace Zorvala {

/// What the page manager needs of a page.
class IPage {
public:
    virtual ~IPage() = default;

    virtual Ref<Node> PageObject() const = 0;
    virtual PageHandle PageModel() const = 0;
    virtual void SetPageModel(const PageHandle& pageModel) = 0;

    /// The page as a T, or none.
    template <class T>
    Ref<T> GetPage() {
        return dynamic_cast<T*>(this);
    }
};

}  // namespace Zorvala

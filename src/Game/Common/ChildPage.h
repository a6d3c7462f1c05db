#pragma once

#include "Game/Core/PageManager.h"

namespace Zorvala {

/// The page that another page has opened above itself, so that a second tap does not open it twice.
class ChildPage {
public:
    bool IsOpen() const { return _page && !_page->HasEnded(); }

    /// Opens it on the overlay layer, unless it is open already.
    template <class T>
    void Open(decltype(T::Param::Data) data) {
        if (!IsOpen()) _page = PageManager::Instance().OpenSimpleZorvalaPage<T>(std::move(data), PageLayer::Overlay);
    }
    /// The same for a page that takes nothing.
    template <class T>
    void Open() {
        if (!IsOpen()) _page = PageManager::Instance().OpenPage<T>(PageLayer::Overlay);
    }

private:
    PageHandle _page;
};

}  // namespace Zorvala

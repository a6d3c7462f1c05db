#pragma once

#include <typeinfo>

#include "Game/Runtime/PageManager/Model/PageModel.h"

namespace Zorvala {

/// The page that another page has opened above itself, so that a second tap does not open it twice.
class ChildPage {
public:
    bool IsOpen() const { return _page && !_page->HasEnded(); }

    /// Opens it on the overlay layer, unless it is open already.
    template <class T>
    void Open(decltype(T::Param::Data) data) {
        if (!IsOpen())
            OpenOnOverlay(MakeRef<PageModel<typename T::Param>>(typename T::Param(std::move(data))), typeid(T));
    }
    /// The same for a page that takes nothing.
    template <class T>
    void Open() {
        if (!IsOpen()) OpenOnOverlay(MakeRef<PageModel<int>>(0), typeid(T));
    }

private:
    void OpenOnOverlay(const PageHandle& pageModel, const std::type_info& pageClass);

    PageHandle _page;
};

}  // namespace Zorvala

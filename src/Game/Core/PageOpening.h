#pragma once

#include <typeinfo>
#include <utility>

#include "Game/Runtime/PageManager/Model/PageModel.h"

namespace Zorvala {

/// The layer holders of the main canvas, back to front.
enum class PageLayer { Base, Default, Dialogue, Overlay, System, Top };

/// Opening a page by its class: its layout is "Page/" plus the class's name. The page manager offers the same; this
/// header is apart from it so that code which only opens pages does not rebuild with the manager. Each queues the
/// opening on the one page queue and gives the page's handle at once.
class PageOpening {
public:
    static constexpr const char* PageAddress = "Page/{0}";

    /// The page receives no parameter record: its model carries a number that stays 0.
    template <class T>
    static PageHandle OpenPage(PageLayer pageLayer) {
        return OpenOfClass(MakeRef<PageModel<int>>(0), typeid(T), pageLayer);
    }
    template <class T>
    static PageHandle OpenPage(typename T::Param data, PageLayer pageLayer) {
        return OpenOfClass(MakeRef<PageModel<typename T::Param>>(std::move(data)), typeid(T), pageLayer);
    }
    /// For a page whose parameter is a ZorvalaPageParam around one value.
    template <class T>
    static PageHandle OpenSimpleZorvalaPage(decltype(T::Param::Data) data, PageLayer pageLayer,
                                            bool closeOnBaseClicked = false) {
        return OpenPage<T>(typename T::Param(std::move(data), closeOnBaseClicked), pageLayer);
    }

private:
    friend class ChildPage;

    static PageHandle OpenOfClass(const PageHandle& pageModel, const std::type_info& pageClass, PageLayer pageLayer);
};

}  // namespace Zorvala

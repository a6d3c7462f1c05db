/*
 * Opens the page and keeps its handle, by which IsOpen tells whether it has ended.
 */
#include "Game/Common/ChildPage.h"

#include "Game/Core/PageOpening.h"

namespace Zorvala {

void ChildPage::OpenOnOverlay(const PageHandle& pageModel, const std::type_info& pageClass) {
    _page = PageOpening::OpenOfClass(pageModel, pageClass, PageLayer::Overlay);
}

}  // namespace Zorvala

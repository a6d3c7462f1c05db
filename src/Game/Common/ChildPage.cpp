#include "Game/Common/ChildPage.h"

#include "Game/Core/PageManager.h"

namespace Zorvala {

void ChildPage::OpenOnOverlay(const PageHandle& pageModel, const std::type_info& pageClass) {
    _page = PageManager::Instance().Open(pageModel, pageClass, PageLayer::Overlay);
}

}  // namespace Zorvala

/*
 * Forwards closing and waiting to the page manager, which the page template's header therefore
 * need not name.
 */
#include "Game/Common/VantorPage.h"

#include "Game/Core/PageManager.h"

namespace Zorvala {

void QueueClosePage(const PageHandle& pageModel) {
    PageManager::Instance().ClosePage(pageModel);
}

Task<> WaitUntilPageIsRemoved(PageHandle pageModel) {
    return PageManager::WaitUntilPageIsRemoved(std::move(pageModel));
}

}  // namespace Zorvala

/*
 * Closes the splash page once its opening transition has ended.
 */
#include "Game/Modules/StartScene/PageSplash.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageSplash);

void PageSplash::TransitInEnded() {
    ZorvalaPage::TransitInEnded();
    ClosePage();
}

}  // namespace Zorvala

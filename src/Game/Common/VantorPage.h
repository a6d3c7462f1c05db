#pragma once

#include "Game/Common/PageTransition.h"
#include "Game/Runtime/PageManager/BasePage.h"

namespace Zorvala {

/// Queues the close of that page on the page manager; the pages above it close first.
void QueueClosePage(const PageHandle& pageModel);
/// Ends once the page has been removed, and as cancelled when it was cleared instead.
Task<> WaitUntilPageIsRemoved(PageHandle pageModel);

/// A page that plays the transition named in its layout and can close itself.
template <class T>
class VantorPage : public BasePage<T> {
public:
    void DeclareFields(Fields& fields) override { fields.Optional("transition", _pageTransition); }

    Task<> TransitInAsync() override { return _pageTransition.PlayIn(this->GetNode()); }
    Task<> TransitOutAsync() override { return _pageTransition.PlayOut(this->GetNode()); }

    /// Queues the close; the pages above this one close first.
    virtual void ClosePage() { QueueClosePage(this->PageModel()); }

protected:
    PageTransition _pageTransition;
};

}  // namespace Zorvala

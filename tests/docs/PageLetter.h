#pragma once

#include "Engine/Ui/Text.h"
#include "Game/Common/ZorvalaPage.h"

// The page of docs/adding-a-page.md, which quotes it. The tests build it and play it, so that the guide stays true.
namespace Zorvala {

class InstanceMailbox;

struct PageLetterParam : ZorvalaPageParam<> {
    Ref<InstanceMailbox> Mail;
};

/// One letter, with the button that claims what came with it.
class PageLetter : public ZorvalaPage<PageLetterParam> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    Task<> ClaimAsync();

    Ref<Text> _subject;
    Ref<ZorvalaButton> _claimButton;
    Ref<ZorvalaButton> _closeButton;
};

}  // namespace Zorvala

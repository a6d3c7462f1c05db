/*
 * Declares the sign-in page and its parameter, through which the opener supplies one callback for
 * each button.
 */
#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

struct PageAccountLoginParam : ZorvalaPageParam<> {
    Callback<> EmailClickedAction, GuestClickedAction, GoogleClickedAction;
};

/// Offers the three ways to sign in. The first click wins.
class PageAccountLogin : public ZorvalaPage<PageAccountLoginParam> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void EmailClicked() { Choose(Data().EmailClickedAction); }
    void GuestClicked() { Choose(Data().GuestClickedAction); }
    void GoogleClicked() { Choose(Data().GoogleClickedAction); }
    void Choose(const Callback<>& action);

    Ref<VantorButton> _emailButton;
    Ref<VantorButton> _guestButton;
    Ref<VantorButton> _googleButton;
    // Set by the first click and not reset, so one instance of the page runs at most one action.
    bool _clicked = false;
};

}  // namespace Zorvala

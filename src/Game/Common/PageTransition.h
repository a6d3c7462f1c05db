#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class BaseAnimation;

/// Each fades the page. PopIn and SlideUp also move those children of the page that do not fill the whole screen.
ZORVALA_ENUM(StockTransition, None, Fade, PopIn, SlideUp);

/// How a page comes and goes. In a layout it is the name of a stock transition or the #id of an animation.
class PageTransition {
public:
    Task<> PlayIn(const Ref<Node>& page) const;
    Task<> PlayOut(const Ref<Node>& page) const;
    /// Puts a stock transition's page where its way in starts, for a page that gets ready before it plays in; an
    /// animation starts from its own out state.
    void Conceal(const Ref<Node>& page) const;
    /// None for a stock transition.
    const Ref<BaseAnimation>& Animation() const { return _animation; }

    friend void ReadField(const FieldValue& value, PageTransition& field);

private:
    StockTransition _stock = StockTransition::None;
    Ref<BaseAnimation> _animation;
};

}  // namespace Zorvala

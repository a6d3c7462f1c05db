#pragma once

#include "Engine/Ui/ListParams.h"

namespace Zorvala {

/// The parameters of the game's lists.
struct SaScrollListParams : ListParams {
    /// With true, each item is as long as the viewport, provided that the viewport has a length yet.
    void UseViewportAsDefaultSize(bool value) {
        const float length = Horizontal ? Viewport->Size().X : Viewport->Size().Y;
        if (value && length > 0) SetDefaultSize(length);
    }

    void SetDefaultSize(float size) { DefaultItemSize = size; }
};

}  // namespace Zorvala

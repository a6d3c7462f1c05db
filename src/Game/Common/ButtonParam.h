#pragma once

#include <string>

#include "Engine/Core/Callback.h"
#include "Engine/Core/Task.h"

namespace Zorvala {

/// One button of the dialogue page T.
template <class T>
struct ButtonParam {
    std::string Label;
    /// The dialogue is closed and removed before the callbacks run; they still get the page.
    bool CloseOnClick = false;
    Zorvala::Callback<void(Ref<T>)> Callback;
    Zorvala::Callback<Task<>(Ref<T>)> CallbackAsync;
};

}  // namespace Zorvala

#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "Base/OrderedMap.h"

namespace Zorvala {

/// An option that the debug panel offers as a button.
struct DebugAction {
    std::function<void()> Run;
    /// False for an action that shows nothing of its own, and is often repeated.
    bool ClosesPanel = true;
};

/// An option that the debug panel offers as a switch or a number field.
template <class T>
struct DebugValue {
    std::function<T()> Get;
    std::function<void(T)> Set;
};

struct DebugOption {
    std::string Name;
    std::variant<DebugAction, DebugValue<bool>, DebugValue<int>> Control;
};

/// What the debug panel offers, by category, in the order of registration.
struct OptionsRegistry {
    OrderedMap<std::string, std::vector<DebugOption>> Categories;
};

}  // namespace Zorvala

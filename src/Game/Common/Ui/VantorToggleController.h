#pragma once

#include <algorithm>
#include <vector>

#include "Game/Common/Ui/VantorToggle.h"

namespace Zorvala {

/// Makes a set of toggles a choice between values, such as the tabs of a page. It only turns toggles on: a ToggleGroup
/// around them turns the others off. Made with MakeRef.
template <class T>
class VantorToggleController : public Object {
public:
    /// The default of T until a toggle turns on.
    const T& Current() const { return _current; }

    void AddToggle(T tab, const Ref<VantorToggle>& toggle) {
        toggle->ToggleOnEvt.Add(this, &VantorToggleController::ToggleOn);
        _toggles.push_back({tab, toggle});
    }

    void RemoveToggle(T tab) {
        const auto entry = std::ranges::find(_toggles, tab, &Entry::Value);
        if (entry == _toggles.end()) return;
        entry->Toggle->ToggleOnEvt.Remove(this, &VantorToggleController::ToggleOn);
        _toggles.erase(entry);
    }

    void ToggleOn(Ref<VantorToggle> toggle) {
        const auto entry = std::ranges::find(_toggles, toggle, &Entry::Toggle);
        if (entry == _toggles.end() || entry->Value == _current) return;
        _current = entry->Value;
        ToggleOnEvt(_current, toggle);
    }

    /// Does nothing for the current value unless `forced`. Only with `dispatch` is ToggleOnEvt raised.
    void Select(T data, bool dispatch = true, bool forced = false) {
        const auto entry = std::ranges::find(_toggles, data, &Entry::Value);
        if ((data == _current && !forced) || entry == _toggles.end()) return;

        // The value is current before its toggle turns on, so ToggleOn raises nothing.
        _current = data;
        const Ref<VantorToggle> toggle = entry->Toggle;
        if (!toggle) return;
        toggle->Toggle()->SetIsOn(true);
        if (dispatch) ToggleOnEvt(data, toggle);
    }

    /// By the order in which the toggles were added.
    void SelectByIndex(int index, bool dispatch = true, bool forced = false) {
        if (index >= 0 && index < std::ssize(_toggles)) Select(_toggles[index].Value, dispatch, forced);
    }

    Event<T, Ref<VantorToggle>> ToggleOnEvt;

private:
    struct Entry {
        T Value;
        Ref<VantorToggle> Toggle;
    };

    std::vector<Entry> _toggles;
    T _current{};
};

}  // namespace Zorvala

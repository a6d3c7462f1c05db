#pragma once

#include <vector>

#include "Engine/Core/Event.h"

namespace Zorvala {

/// A cursor over a list of values that announces every selection.
template <class T>
class SimpleDataSelector {
public:
    explicit SimpleDataSelector(bool loop) : Loop(loop) {}

    void SetData(std::vector<T> data, int selectIndex) {
        _data = std::move(data);
        Select(selectIndex);
    }

    /// Throws std::out_of_range when a listener would be told of an index outside the list.
    void Select(int index) {
        _currentIndex = index;
        if (ItemSelectedEvt.HasSubscribers()) ItemSelectedEvt(index, _data.at(index));
    }

    void Next() { StepTo(_currentIndex + 1); }
    void Prev() { StepTo(_currentIndex - 1); }

    /// The default of T when nothing is selected.
    T GetCurrent() const { return Has(_currentIndex) ? _data[_currentIndex] : T{}; }

    /// Stepping past one end leads to the other.
    bool Loop;
    Event<int, T> ItemSelectedEvt;

private:
    int Count() const { return static_cast<int>(_data.size()); }
    bool Has(int index) const { return index >= 0 && index < Count(); }

    void StepTo(int index) {
        if (Has(index)) {
            Select(index);
        } else if (Loop && !_data.empty()) {
            Select(index < 0 ? Count() - 1 : 0);
        }
    }

    std::vector<T> _data;
    int _currentIndex = 0;
};

}  // namespace Zorvala

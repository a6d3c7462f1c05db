#pragma once

#include <vector>

#include "Engine/Ui/RecyclingList.h"

namespace Zorvala {

/// The models behind a recycling list or grid, which shows every change to them at once.
template <class T>
class ListData {
public:
    explicit ListData(RecyclingList& list) : _list(list) {}

    int Count() const { return static_cast<int>(_items.size()); }
    const T& operator[](int index) const { return _items.at(index); }
    const std::vector<T>& DataList() const { return _items; }

    void ResetItems(std::vector<T> items) {
        _items = std::move(items);
        _list.ResetItems(Count());
    }

private:
    RecyclingList& _list;
    std::vector<T> _items;
};

}  // namespace Zorvala

#include "Game/Runtime/PageManager/Controllers/PageController.h"

namespace Zorvala {

void PageController::AddPage(const Ref<IPage>& page) {
    _pages.push_back(page);
    EvtPageAdded(page);
}

void PageController::RemovePage(const Ref<IPage>& page) {
    const auto found = std::find(_pages.begin(), _pages.end(), page);
    if (found == _pages.end()) return;
    const Ref<IPage> removed = *found;
    _pages.erase(found);
    EvtPageRemoved(removed);
}

bool PageController::ContainsPage(const Ref<IPage>& page) const {
    return std::find(_pages.begin(), _pages.end(), page) != _pages.end();
}

Ref<IPage> PageController::GetPageByIndex(int index) const {
    return index >= 0 && index < NumPages() ? _pages[index] : nullptr;
}

Ref<IPage> PageController::GetPageByType(const std::type_info& type) const {
    for (const auto& page : _pages) {
        if (IsExactly(page, type)) return page;
    }
    return nullptr;
}

bool PageController::IsExactly(const Ref<IPage>& page, const std::type_info& type) {
    const IPage* pointer = page.Get();
    return pointer && typeid(*pointer) == type;
}

}  // namespace Zorvala

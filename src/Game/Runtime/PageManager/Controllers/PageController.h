#pragma once

#include <typeinfo>
#include <vector>

#include "Game/Runtime/PageManager/IPage.h"

namespace Zorvala {

/// The open pages in the order opened: the last is the top page, whatever its layer. Lookups match the exact class.
class PageController : public Object {
public:
    void AddPage(const Ref<IPage>& page);
    void RemovePage(const Ref<IPage>& page);

    std::vector<Ref<IPage>> Pages() const { return _pages; }
    bool HasPage() const { return !_pages.empty(); }
    int NumPages() const { return static_cast<int>(_pages.size()); }
    bool ContainsPage(const Ref<IPage>& page) const;
    /// None outside the list.
    Ref<IPage> GetPageByIndex(int index) const;
    Ref<IPage> TopPage() const { return GetPageByIndex(NumPages() - 1); }
    Ref<IPage> PageBelowTopPage() const { return GetPageByIndex(NumPages() - 2); }
    bool IsTopPage(const Ref<IPage>& page) const { return HasPage() && TopPage() == page; }

    /// The lowest page of that class, or none.
    Ref<IPage> GetPageByType(const std::type_info& type) const;
    bool ContainsType(const std::type_info& type) const { return GetPageByType(type) != nullptr; }

    template <class T>
    Ref<T> GetPageByType() const {
        return GetPageByType(typeid(T)).template As<T>();
    }
    template <class T>
    bool ContainsType() const {
        return ContainsType(typeid(T));
    }
    template <class T>
    std::vector<Ref<T>> GetPagesByType() const {
        std::vector<Ref<T>> found;
        for (const auto& page : _pages) {
            if (IsExactly(page, typeid(T))) found.push_back(page.template As<T>());
        }
        return found;
    }

    static bool IsExactly(const Ref<IPage>& page, const std::type_info& type);

    Event<Ref<IPage>> EvtPageAdded, EvtPageRemoved;

private:
    std::vector<Ref<IPage>> _pages;
};

}  // namespace Zorvala

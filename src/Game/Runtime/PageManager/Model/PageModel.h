#pragma once

#include <string>

#include "Engine/Core/Event.h"

namespace Zorvala {

class BasePageManager;
class IPage;

/// Names the layer holder that a page is placed under.
struct LayerModel {
    int HolderIndex = 0;

    LayerModel& SetHolderIndex(int holderIndex) {
        HolderIndex = holderIndex;
        return *this;
    }
};

template <class T = void>
class PageModel;

/// What opening a page gives back, and what the waits take.
using PageHandle = Ref<PageModel<>>;

/// The request to open one page, and the record of that page's whole life.
template <>
class PageModel<void> : public Object {
public:
    std::string ComponentName;
    std::string Address;
    Zorvala::LayerModel LayerModel;
    /// The queue does not wait for the transit in. Set it right after opening.
    bool InstantTransitIn = false;

    Event<PageHandle> PageAdded, PageRemoved, TransitInStarted, TransitInEnded, TransitOutStarted, TransitOutEnded;

    /// The live page: none before it is loaded and after it is unloaded.
    Ref<IPage> Page() const { return _page.Lock(); }
    void SetPage(Weak<IPage> page) { _page = std::move(page); }
    Ref<BasePageManager> PageManager() const { return _pageManager.Lock(); }

    bool HasTransitedIn() const { return _transitedIn; }
    bool HasStartedTransitOut() const { return _transitOutStarted; }
    bool HasTransitedOut() const { return _transitedOut; }
    /// The page was closed in the ordinary way.
    bool IsPageRemoved() const { return _fate == Fate::Removed; }
    /// ClearPages took the page away, or dropped its open.
    bool WasCleared() const { return _fate == Fate::Cleared; }
    /// Removed, cleared, or failed to load: nothing more will happen to it.
    bool HasEnded() const { return _fate != Fate::Pending; }

private:
    friend class BasePageManager;

    enum class Fate { Pending, Removed, Cleared, Failed };

    void End(Fate fate) {
        _fate = fate;
        for (auto* event :
             {&PageAdded, &PageRemoved, &TransitInStarted, &TransitInEnded, &TransitOutStarted, &TransitOutEnded}) {
            event->Clear();
        }
    }

    Weak<IPage> _page;
    Weak<BasePageManager> _pageManager;
    bool _transitedIn = false;
    bool _transitOutStarted = false;
    bool _transitedOut = false;
    Fate _fate = Fate::Pending;
};

/// A page model that carries the page's parameter record.
template <class T>
class PageModel : public PageModel<> {
public:
    explicit PageModel(T data) : Data(std::move(data)) {}

    T Data;
};

}  // namespace Zorvala

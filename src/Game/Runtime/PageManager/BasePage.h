#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Runtime/PageManager/IPage.h"
#include "Game/Runtime/Transitable/ITransitable.h"

namespace Zorvala {

template <class T = void>
class BasePage;

/// The component on the root of a page's layout. Only the page manager calls its hooks and transitions.
template <>
class BasePage<void> : public Component, public IPage, public ITransitable {
public:
    Ref<Node> PageObject() const final { return GetNode(); }
    PageHandle PageModel() const final { return _pageModel; }
    void SetPageModel(const PageHandle& pageModel) override { _pageModel = pageModel; }

    void TransitInStarted() override {}
    void TransitOutStarted() override {}
    void TransitInEnded() override {}
    void TransitOutEnded() override {}
    Task<> TransitInAsync() override { return {}; }
    Task<> TransitOutAsync() override { return {}; }

private:
    PageHandle _pageModel;
};

/// A page with a parameter record, which it takes from its model before any hook runs.
template <class T>
class BasePage : public BasePage<> {
public:
    using Param = T;

    void SetPageModel(const PageHandle& pageModel) override {
        BasePage<>::SetPageModel(pageModel);
        if (const auto typed = pageModel.template As<Zorvala::PageModel<T>>()) _data = typed->Data;
    }

    /// A page opened without a record sees a default one.
    const T& Data() const { return _data; }

private:
    T _data{};
};

}  // namespace Zorvala

#pragma once

#include <utility>

namespace Zorvala {

template <class T = void>
struct ZorvalaPageParam;

/// The base of every page's parameter record.
template <>
struct ZorvalaPageParam<void> {
    /// A click on the page's backdrop closes it.
    bool CloseOnBaseClicked = false;
};

/// The parameter record of a page that takes one value.
template <class T>
struct ZorvalaPageParam : ZorvalaPageParam<> {
    ZorvalaPageParam() = default;
    explicit ZorvalaPageParam(T data, bool closeOnBaseClicked = false)
        : ZorvalaPageParam<>{closeOnBaseClicked}, Data(std::move(data)) {}

    T Data{};
};

}  // namespace Zorvala

#pragma once

#include <vector>

#include "Game/Runtime/PageManager/Controllers/Interfaces/ILayerController.h"
#include "Game/Runtime/PageManager/IPage.h"

namespace Zorvala {

/// Puts every page under one holder, in the order placed and behind the holder's other children.
class LayerController : public ILayerController {
public:
    explicit LayerController(Ref<Node> pageHolder) : _pageHolder(std::move(pageHolder)) {}

    void SetPageHolder(Ref<Node> pageHolder) { _pageHolder = std::move(pageHolder); }

    void AddLayer(const PageHandle& pageModel) override {
        _layers.push_back(pageModel->Page()->PageObject());
        if (_pageHolder) _layers.back()->SetParent(_pageHolder);
        Sort();
    }
    void RemoveLayer(const PageHandle& pageModel) override {
        if (!pageModel->Page()) return;
        std::erase(_layers, pageModel->Page()->PageObject());
        Sort();
    }

private:
    void Sort() {
        for (size_t i = 0; i < _layers.size(); ++i) _layers[i]->SetSiblingIndex(static_cast<int>(i));
    }

    std::vector<Ref<Node>> _layers;
    Ref<Node> _pageHolder;
};

}  // namespace Zorvala

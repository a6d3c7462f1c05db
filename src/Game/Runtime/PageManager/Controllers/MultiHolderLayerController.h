#pragma once

#include <vector>

#include "Game/Runtime/PageManager/Controllers/Interfaces/ILayerController.h"
#include "Game/Runtime/PageManager/IPage.h"

namespace Zorvala {

/// Puts each page in front on the holder that its model names.
class MultiHolderLayerController : public ILayerController {
public:
    void AddHolder(const Ref<Node>& holder) { _holders.push_back(holder); }

    void AddLayer(const PageHandle& pageModel) override {
        _layers.push_back(pageModel->Page()->PageObject());
        if (const Ref<Node>& holder = _holders.at(pageModel->LayerModel.HolderIndex)) _layers.back()->SetParent(holder);
    }
    void RemoveLayer(const PageHandle& pageModel) override { std::erase(_layers, pageModel->Page()->PageObject()); }

private:
    std::vector<Ref<Node>> _holders;
    std::vector<Ref<Node>> _layers;
};

}  // namespace Zorvala

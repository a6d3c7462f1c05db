#pragma once

#include "Game/Runtime/Util/SimplePrefabPool.h"

namespace Zorvala {

/// Shows one pooled item for each model, as its last children and in the models' order; a layout group on the same node
/// places them. The item template is the node that "comp" names, or else the first child.
template <class TModel, class TComp>
class SimplePrefabPoolView : public Component {
public:
    void Init() {
        if (!std::exchange(_inited, true)) _compPool = SimplePrefabPool<TComp>(_comp, GetNode());
    }

    std::vector<Ref<TComp>> SpawnedList() const { return _compPool.SpawnedList(); }
    const std::vector<TModel>& Models() const { return _models; }

    void SetModels(std::vector<TModel> models) {
        ClearAll();
        AddModels(models);
    }

    /// None when the model is not shown; of a model shown twice, the later item.
    Ref<TComp> GetComp(const TModel& model) const {
        for (size_t i = _boundComps.size(); i-- > 0;) {
            if (_models[i] == model) return _boundComps[i];
        }
        return nullptr;
    }

    virtual void AddModels(const std::vector<TModel>& models) {
        for (const TModel& model : models) AddModel(model);
    }

    virtual void AddModel(const TModel& model) {
        Init();
        const Ref<TComp> comp = _compPool.Spawn(GetNode());
        _models.push_back(model);
        _boundComps.push_back(comp);
        UpdateComp(model, comp);
    }

    /// An override fills the item from its model, and calls this.
    virtual void UpdateComp(const TModel& model, const Ref<TComp>& comp) {
        comp->SetActive(true);
        CustomUpdateCompAction(model, comp);
    }

    void ClearAll() {
        for (const Ref<TComp>& comp : _compPool.ReturnAll()) comp->SetActive(false);
        _models.clear();
        _boundComps.clear();
    }

    void DeclareFields(Fields& fields) override {
        if (fields.Optional("comp", _comp)) return;
        if (!GetNode()->Children().empty()) _comp = GetNode()->Children().front()->template GetComponent<TComp>();
        if (!_comp) fields.Fail("needs an item template, as its first child or in 'comp'");
    }

    Callback<void(const TModel&, const Ref<TComp>&)> CustomUpdateCompAction;

protected:
    void OnCreate() override {
        Init();
        _comp->SetActive(false);
    }

    void OnDestroy() override { CustomUpdateCompAction = nullptr; }

    Ref<TComp> _comp;

private:
    SimplePrefabPool<TComp> _compPool;
    std::vector<TModel> _models;
    /// The item of each model, at the same index.
    std::vector<Ref<TComp>> _boundComps;
    bool _inited = false;
};

}  // namespace Zorvala

#pragma once

#include "Engine/Ui/ListData.h"
#include "Game/Common/Lists/CellGridView.h"

namespace Zorvala {

/// A scrolling grid that shows models of type T, a Ref or a pointer, and can fill itself up with empty cells.
template <class T, class TView>
class VantorGridListView : public CellGridView<T, TView> {
    using Base = CellGridView<T, TView>;

public:
    /// The cells shown, the empty ones included.
    ListData<T>& Data() { return _data; }

    /// Before the grid has started, the models are kept until it does.
    void SetData(std::vector<T> data) {
        if (!this->IsInitialized()) {
            _initData = std::move(data);
            return;
        }
        const bool hasModels = !data.empty();
        // An empty list shows nothing first, and then its empty cells.
        if (!hasModels) _data.ResetItems({});
        FillLastRow(data);
        data.resize(std::max<int>(std::ssize(data), _minNumGroups * this->CellsPerRow()));
        _data.ResetItems(std::move(data));
        this->ShowEmptyNote(!hasModels);
    }

    /// Appends the models in the place of the empty cells at the end.
    void AddData(const std::vector<T>& data) {
        std::vector<T> cells = _initData.value_or(_data.DataList());
        while (!cells.empty() && !cells.back()) cells.pop_back();
        cells.insert(cells.end(), data.begin(), data.end());
        if (!this->IsInitialized()) return SetData(std::move(cells));
        FillLastRow(cells);
        _data.ResetItems(std::move(cells));
    }

    void DeclareFields(Fields& fields) override {
        Base::DeclareFields(fields);
        fields.Optional("fillEmptyGrid", _fillEmptyGrid);
        fields.Optional("minNumGroups", _minNumGroups);
    }

    Event<Ref<TView>> IconPressEvt;
    Event<Ref<TView>> IconReleaseEvt;
    /// Raised once each time the player pulls the grid past its bottom.
    Event<> ScrollReachBottom;

protected:
    void CellViewCreated(const Ref<TView>& view) override {
        Base::CellViewCreated(view);
        if (!view->Button) return;
        view->Button->OnPress(this, [this, view] { OnIconPressed(view); });
        view->Button->OnRelease(this, [this, view] { OnIconRelease(view); });
    }
    virtual void OnIconPressed(const Ref<TView>& view) { IconPressEvt(view); }
    virtual void OnIconRelease(const Ref<TView>& view) { IconReleaseEvt(view); }

    GridParams& Params() override { return _params; }
    Ref<ItemHolder> CreateCellHolder() override { return MakeRef<VantorGridListItemBase>(); }
    void BindCell(ItemHolder& cell) override { this->ShowModel(cell, _data[cell.ItemIndex]); }

    void Start() override {
        Base::Start();
        if (_initData) SetData(*std::exchange(_initData, std::nullopt));
    }

    void OnScrollPositionChanged(float normPos) override {
        Base::OnScrollPositionChanged(normPos);
        if (normPos > 0) _isReachBottom = false;
        if (normPos < 0 && !std::exchange(_isReachBottom, true)) ScrollReachBottom();
    }

private:
    void FillLastRow(std::vector<T>& cells) const {
        while (_fillEmptyGrid && cells.size() % this->CellsPerRow() != 0) cells.emplace_back();
    }

    GridParams _params;
    ListData<T> _data{*this};
    bool _fillEmptyGrid = false;
    int _minNumGroups = 0;
    std::optional<std::vector<T>> _initData;
    bool _isReachBottom = false;
};

}  // namespace Zorvala

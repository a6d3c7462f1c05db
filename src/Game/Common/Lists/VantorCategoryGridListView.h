#pragma once

#include "Game/Common/Lists/CategoryModel.h"
#include "Game/Common/Lists/CellGridView.h"
#include "Game/Common/Lists/MyCellGroupViewsHolder.h"

namespace Zorvala {

/// The parameters of a category grid, whose rows come from a template with a header panel.
struct MyGridParams : GridParams {
    Ref<Node> RowTemplate() const override { return CellGroupPrefab; }

    Ref<Node> CellGroupPrefab;
};

/// The holder of one cell of a category grid. The cells of a header's row are hidden.
template <class T>
class VantorCategoryGridListItemBase : public VantorGridListItemBase {
public:
    void UpdateViews(const CellModel<T>& model) { SetVisible(model.Type != GridCellKind::HeaderRow); }
    void SetVisible(bool enabled) { Root->SetActive(enabled); }
};

/// A scrolling grid whose cells are grouped under headers. TGroupView is a MyCellGroupViewsHolder<TCategory, T>.
template <class T, class TCategory, class TGroupView, class TView>
class VantorCategoryGridListView : public CellGridView<T, TView> {
    using Base = CellGridView<T, TView>;

public:
    using Category = CategoryModel<T, TCategory>;

    /// For each category a header row, its items, and fillers up to the end of the row.
    const std::vector<CellModel<T>>& Data() const { return _cells; }

    /// Before the grid has started, the categories are kept until it does.
    void ResetData(std::vector<Category> categories) {
        _categories = std::move(categories);
        if (this->IsInitialized()) Flatten();
    }

    void DeclareFields(Fields& fields) override {
        Base::DeclareFields(fields);
        fields.Required("cellGroupPrefab", _params.CellGroupPrefab);
        const Ref<Node> header = _params.CellGroupPrefab->Find(kHeaderPanelName);
        if (!header) fields.Fail(std::string("needs a row template with a node named ") + kHeaderPanelName);
        _headerSize = this->Along(header->Size());
    }

protected:
    MyGridParams& Params() override { return _params; }
    Ref<RowHolder> CreateRowHolder() override { return MakeRef<TGroupView>(); }
    Ref<ItemHolder> CreateCellHolder() override { return MakeRef<VantorCategoryGridListItemBase<T>>(); }
    void OnCellsPerRowChanged() override { Flatten(); }

    void Start() override {
        Base::Start();
        if (_categories) Flatten();
    }

    float ItemSize(int row) override {
        return FirstCellOf(row).Type == GridCellKind::HeaderRow ? _headerSize : Base::ItemSize(row);
    }

    void BindHolder(ItemHolder& holder) override {
        Base::BindHolder(holder);
        auto& row = static_cast<MyCellGroupViewsHolder<TCategory, T>&>(holder);
        const CellModel<T>& first = FirstCellOf(row.ItemIndex);
        if (first.Type == GridCellKind::HeaderRow) {
            row.ShowHeader(_categories->at(first.ParentCategory).Category);
        } else {
            row.ClearHeader();
        }
    }

    void BindCell(ItemHolder& cell) override {
        const CellModel<T>& model = _cells.at(cell.ItemIndex);
        static_cast<VantorCategoryGridListItemBase<T>&>(cell).UpdateViews(model);
        this->ShowModel(cell, model.Data);
    }

private:
    const CellModel<T>& FirstCellOf(int row) const { return _cells.at(row * this->CellsPerRow()); }

    void Flatten() {
        const size_t perRow = this->CellsPerRow();
        _cells.clear();
        for (int index = 0; const Category& category : *_categories) {
            _cells.insert(_cells.end(), perRow, {{}, GridCellKind::HeaderRow, CellModel<T>::kNone, index});
            _cells.insert(_cells.end(), category.Items.begin(), category.Items.end());
            while (_cells.size() % perRow != 0)
                _cells.push_back({{}, GridCellKind::RowFiller, CellModel<T>::kNone, index});
            ++index;
        }
        this->ResetItems(static_cast<int>(_cells.size()));
    }

    MyGridParams _params;
    float _headerSize = 0;
    std::vector<CellModel<T>> _cells;
    std::optional<std::vector<Category>> _categories;
};

}  // namespace Zorvala

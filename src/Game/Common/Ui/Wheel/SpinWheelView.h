#pragma once

#include "Game/Common/Ui/Wheel/WheelMotion.h"

namespace Zorvala {

/// A slice of a wheel and the item that it stands for.
template <class T>
struct SpinWheelModel : PieModel {
    SpinWheelModel(T data, float degree, Zorvala::Color color) : PieModel(degree, color), Data(std::move(data)) {}

    T Data;
};

/// A prize wheel: its node turns, with one item view a slice, until the slice that the caller names is at the top.
/// The items are distinct. Fields: `comp` (the item template) and optionally `pieChartView`.
template <class T, class TModel, class TComp>
class SpinWheelView : public SimplePrefabPoolView<Ref<TModel>, TComp> {
    using Base = SimplePrefabPoolView<Ref<TModel>, TComp>;

public:
    void DeclareFields(Fields& fields) override {
        Base::DeclareFields(fields);
        fields.Optional("pieChartView", _pieChartView);
    }

    /// The colours repeat; without any the slices are white.
    virtual void SetEvenlySpacedModels(std::vector<T> datum, const std::vector<Color>& colors = {}) {
        _data = std::move(datum);
        std::vector<Ref<TModel>> models;
        for (size_t i = 0; i < _data.size(); ++i) {
            const Color color = colors.empty() ? Color() : colors[i % colors.size()];
            models.push_back(MakeRef<TModel>(_data[i], PieModel::kFullTurn / _data.size(), color));
        }
        this->SetModels(std::move(models));
    }

    void AddModels(const std::vector<Ref<TModel>>& models) override {
        const PieModels slices(models.begin(), models.end());
        PieChartView::ProcessPieStartAngle(slices);
        if (_pieChartView) _pieChartView->SetModels(slices);
        Base::AddModels(models);
    }

    void UpdateComp(const Ref<TModel>& model, const Ref<TComp>& comp) override {
        Base::UpdateComp(model, comp);
        comp->GetNode()->SetRotation(-model->Degree / 2 - model->Start);
    }

    const std::vector<T>& Data() const { return _data; }
    /// -1 for an item that is not on the wheel; the lookups below give none.
    int GetIndexOf(const T& data) const {
        const auto found = std::find(_data.begin(), _data.end(), data);
        return found == _data.end() ? -1 : static_cast<int>(found - _data.begin());
    }
    Ref<TModel> GetModelByData(const T& data) const { return ModelAt(GetIndexOf(data)); }
    Ref<TComp> GetCompByData(const T& data) const { return this->GetComp(GetModelByData(data)); }
    Ref<PieView> GetPieView(const Ref<TModel>& model) const {
        return _pieChartView ? _pieChartView->GetComp(model) : nullptr;
    }

    float CurrentRotation() const { return WheelMotion::Normalize(this->GetNode()->Rotation()); }
    int GetCurrentIndex() const { return GetIndexByRotation(CurrentRotation()); }
    int GetIndexByRotation(float rotation) const {
        return WheelMotion::IndexAt({this->Models().begin(), this->Models().end()}, rotation);
    }
    /// 0 for an index past the last slice.
    float GetTargetRotation(int index, bool lockToMiddle = true, float padding = SpinOptions::kUsualPadding) const {
        const Ref<TModel> model = ModelAt(index);
        return model ? WheelMotion::RotationOnto(*model, lockToMiddle, padding) : 0;
    }

    // Each of these stops a running spin. Those that choose an angle give it.
    void SetToRotation(float targetRotation) { WheelMotion::Place(this->GetNode(), targetRotation); }
    float SetToIndex(int index, bool lockToMiddle = true) {
        const float rotation = GetTargetRotation(index, lockToMiddle);
        SetToRotation(rotation);
        return rotation;
    }
    float SpinToIndex(int index, const SpinOptions& options = {}) {
        const float rotation = GetTargetRotation(index, options.LockToMiddle, options.NonMiddlePadding);
        return WheelMotion::Spin(this->GetNode(), rotation, options);
    }
    /// Does nothing, and gives 0, for an item that is not on the wheel.
    float SpinTo(const T& data, const SpinOptions& options = {}) {
        const int index = GetIndexOf(data);
        return index < 0 ? 0 : SpinToIndex(index, options);
    }

private:
    Ref<TModel> ModelAt(int index) const {
        return index >= 0 && index < std::ssize(this->Models()) ? this->Models()[index] : nullptr;
    }

    Ref<PieChartView> _pieChartView;
    std::vector<T> _data;
};

}  // namespace Zorvala

#pragma once

#include "Game/Common/Lists/ImageScrollListItemView.h"

namespace Zorvala {

class GachaponActionView;
class GachaponEnvironmentLoader;
class GachaponInfoView;
class InstanceGachapon;
class MachineSceneView;
class VantorImage;

using GachaponListModel = ImageModel<Ref<InstanceGachapon>>;

/// A machine's card in a list: alive with its pets when it is unlocked, and a grey picture when it is not.
class GachaponGridListItemView : public ImageScrollListItemView<GachaponListModel> {
public:
    using ImageScrollListItemView::UpdateViews;

    void UpdateViews(int index, const GachaponListModel& model) override;
    void SetGreyscale(bool on);
    const Ref<GachaponActionView>& ActionView() const { return _gachaponActionView; }

    void DeclareFields(Fields& fields) override;

private:
    void ShowMachine(const Ref<InstanceGachapon>& machine);
    void ShowEmpty();

    Ref<VantorImage> _staticImage;
    Ref<GachaponInfoView> _gachaponInfoView;
    Ref<GachaponActionView> _gachaponActionView;
    Ref<GachaponEnvironmentLoader> _environmentLoader;
    Ref<MachineSceneView> _sceneView;
    Ref<Node> _leftLine, _rightLine, _alert;
    std::vector<Ref<Graphic>> _greyscaleImages;
};

}  // namespace Zorvala

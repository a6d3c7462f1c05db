#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Common/ZorvalaPageParam.h"

namespace Zorvala {

class GachaponAlbumLoader;
class InstancePetAlbum;
class ParticleEmitter;
class PetAlbumInfoView;
class VantorImage;
class ZorvalaButton;

/// An album's pets in their scene. A completed album claims its reward as it opens.
class PagePetAlbum : public ZorvalaPage<ZorvalaPageParam<Ref<InstancePetAlbum>>> {
public:
    void TransitInStarted() override;
    Task<> TransitInAsync() override;

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    Task<> LoadAlbumView();
    Task<> ClaimAlbumClicked();

    Ref<ZorvalaButton> _closeButton;
    Ref<PetAlbumInfoView> _petAlbumInfoView;
    Ref<VantorImage> _albumTitle, _albumBackground;
    Ref<GachaponAlbumLoader> _albumLoader;
    Ref<Node> _completeBanner;
    Ref<ParticleEmitter> _completeVfx;
};

}  // namespace Zorvala
